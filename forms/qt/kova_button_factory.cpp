/*
 * Ties layout buttons to the styled button widget: creating one from the control's property bag,
 * wiring its clicks, and enabling it through its own control state.
 */
#include "forms/qt/kova_button_factory.h"

#include "forms/button_bag.h"
#include "styled_button/qt/kova_button_widget.h"

namespace forms {

QWidget* MakeKovaButton(const ControlLayout& control, QWidget* parent) {
  return styled_button::CreateKovaButtonWidget(BagOf(control), parent, QString::fromStdString(control.Key()));
}

void OnClick(QWidget* button, std::function<void()> handler) {
  auto* kova = qobject_cast<styled_button::KovaButtonWidget*>(button);
  // Other widgets get no handler. The button is the connection's context, so the handler goes when
  // the button does.
  if (kova) QObject::connect(kova, &styled_button::KovaButtonWidget::clicked, kova, std::move(handler));
}

void SetEnabled(QWidget* control, bool enabled) {
  // A plain widget is enabled directly; a null control is ignored.
  if (auto* kova = qobject_cast<styled_button::KovaButtonWidget*>(control)) {
    kova->control().SetEnabled(enabled);
  } else if (control) {
    control->setEnabled(enabled);
  }
}

}  // namespace forms
