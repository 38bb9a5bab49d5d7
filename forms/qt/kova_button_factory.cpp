#include "forms/qt/kova_button_factory.h"

#include <QPushButton>

#include "forms/button_bag.h"

namespace forms {

// Stand-in until the control's Qt host lands: a push button showing the
// stored caption.
QWidget* MakeKovaButton(const ControlLayout& control, QWidget* parent) {
  const styled_button::PropertyBag bag = BagOf(control);
  return new QPushButton(QString::fromStdString(bag.ReadString("Caption", "kovabutton")), parent);
}

void OnClick(QWidget* button, std::function<void()> handler) {
  auto* push = qobject_cast<QPushButton*>(button);
  if (push) QObject::connect(push, &QPushButton::clicked, push, std::move(handler));
}

}  // namespace forms
