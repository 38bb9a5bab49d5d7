#include "folder_lock/qt/selmor_layouts.h"

// The layouts and icons live in this library's resources, which a static
// library must register itself.
static void RegisterSelmorResources() { Q_INIT_RESOURCE(selmor); }

namespace folder_lock {

QString SelmorLayouts() {
  RegisterSelmorResources();
  return QStringLiteral(":/selmor/layouts/");
}

}  // namespace folder_lock
