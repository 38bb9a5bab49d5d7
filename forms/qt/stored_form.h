// A window built from its compiled-in layout, with live buttons.
#pragma once

#include <QString>
#include <QWidget>
#include <span>
#include <string>

#include "forms/layout.h"
#include "forms/qt/form_builder.h"

namespace forms {

struct StoredForm {
  Form form;
  std::string error;  // set when the window could not be built; it is then not to be used
};

// Builds `window` from the layout at `layout_path`, refused when the layout
// lacks one of the `required` controls.
StoredForm LoadStoredForm(QWidget& window, const QString& layout_path, std::span<const RequiredControl> required);

}  // namespace forms
