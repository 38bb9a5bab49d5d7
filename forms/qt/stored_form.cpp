#include "forms/qt/stored_form.h"

#include "forms/qt/kova_button_factory.h"
#include "forms/qt/layout_json.h"

namespace forms {

StoredForm LoadStoredForm(QWidget& window, const QString& layout_path) {
  LayoutResult loaded = LoadLayout(layout_path);
  if (!loaded.layout) return {Form{}, loaded.error};
  return {BuildForm(window, *loaded.layout, MakeKovaButton), {}};
}

}  // namespace forms
