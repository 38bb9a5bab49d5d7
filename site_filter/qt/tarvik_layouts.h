// Where Qt reads tarvik's stored layout: the program's resources.
#pragma once

#include <QString>

namespace site_filter {

// The resource folder of tarvik's layouts, registered on first use.
QString TarvikLayouts();

}  // namespace site_filter
