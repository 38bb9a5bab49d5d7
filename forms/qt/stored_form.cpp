/*
 * Turns a layout file into a built window in four steps: read the file, parse it, check the
 * required controls, then build the widgets with live buttons.
 */
#include "forms/qt/stored_form.h"

#include <QFile>

#include "forms/layout_json.h"
#include "forms/layout_rules.h"
#include "forms/qt/kova_button_factory.h"

namespace forms {

StoredForm LoadStoredForm(QWidget& window, const QString& layout_path, std::span<const RequiredControl> required) {
  QFile file(layout_path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {Form{}, layout_path.toStdString() + ": " + file.errorString().toStdString()};
  }
  const QByteArray json = file.readAll();
  LayoutResult parsed = ParseLayout(std::string_view(json.constData(), static_cast<std::size_t>(json.size())));
  if (!parsed.layout) return {Form{}, layout_path.toStdString() + ": " + parsed.error};
  // A missing control's message is returned as it is, without the path prefix that the read and
  // parse errors carry.
  if (std::string missing = CheckControls(*parsed.layout, required); !missing.empty()) return {Form{}, missing};
  StoredForm stored;
  stored.error = BuildForm(window, *parsed.layout, MakeKovaButton, stored.form);
  return stored;
}

}  // namespace forms
