// A window built from its compiled-in layout, with live buttons.
#pragma once

#include <QString>
#include <QWidget>
#include <string>

#include "forms/qt/form_builder.h"

namespace forms {

struct StoredForm {
  Form form;
  std::string error;  // set when the layout could not be read; the window is then empty
};

StoredForm LoadStoredForm(QWidget& window, const QString& layout_path);

}  // namespace forms
