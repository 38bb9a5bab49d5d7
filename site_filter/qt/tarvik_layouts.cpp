#include "site_filter/qt/tarvik_layouts.h"

// The layout and icon live in this library's resources, which a static
// library must register itself.
static void RegisterTarvikResources() { Q_INIT_RESOURCE(tarvik); }

namespace site_filter {

QString TarvikLayouts() {
  RegisterTarvikResources();
  return QStringLiteral(":/tarvik/layouts/");
}

}  // namespace site_filter
