// Where Qt reads selmor's stored layouts: the program's resources.
#pragma once

#include <QString>

namespace folder_lock {

// The resource folder of selmor's layouts, registered on first use.
QString SelmorLayouts();

}  // namespace folder_lock
