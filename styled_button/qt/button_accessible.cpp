#include "styled_button/qt/button_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>

#include "styled_button/control/kova_button.h"
#include "styled_button/qt/kova_button_widget.h"

namespace styled_button {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

QAccessible::Role QtRoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::CheckBox: return QAccessible::CheckBox;
    case AccessibleRole::RadioButton: return QAccessible::RadioButton;
    default: return QAccessible::Button;
  }
}

QString ShortcutOf(const AccessibleFacts& facts) {
  if (facts.accessKey.empty()) return {};
  return QKeySequence(QStringLiteral("Alt+") + FromUtf8(facts.accessKey).toUpper()).toString(QKeySequence::NativeText);
}

void FillState(QAccessible::State& state, const AccessibleFacts& facts) {
  state.pressed = facts.pressed;
  state.checkable = facts.checkable;
  state.checked = facts.checked;
  state.disabled = facts.disabled;
  state.defaultButton = facts.defaultButton;
  state.hasPopup = facts.hasMenu;
}

class ButtonAccessible final : public QAccessibleWidget {
 public:
  explicit ButtonAccessible(KovaButtonWidget* widget) : QAccessibleWidget(widget, QAccessible::Button) {}

  QAccessible::Role role() const override { return QtRoleOf(Facts().role); }

  QString text(QAccessible::Text t) const override {
    const AccessibleFacts facts = Facts();
    switch (t) {
      case QAccessible::Name: return FromUtf8(facts.name);
      case QAccessible::Description: return FromUtf8(facts.description);
      case QAccessible::Accelerator: return ShortcutOf(facts);
      default: return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State state = QAccessibleWidget::state();
    FillState(state, Facts());
    return state;
  }

  QStringList actionNames() const override {
    QStringList names = {pressAction()};
    if (Facts().hasMenu) names << showMenuAction();
    return names + QAccessibleWidget::actionNames();
  }

  // Queued: the press may open a modal window, and the tool that asked waits for an answer.
  void doAction(const QString& name) override {
    QPointer<KovaButtonWidget> button = Button();
    if (name == pressAction()) {
      QMetaObject::invokeMethod(
          button, [button] { button->control().DoDefaultAction(); }, Qt::QueuedConnection);
    } else if (name == showMenuAction() && Facts().hasMenu) {
      QMetaObject::invokeMethod(
          button, [button] { button->control().ShowDropDownMenu(); }, Qt::QueuedConnection);
    } else {
      QAccessibleWidget::doAction(name);
    }
  }

  QStringList keyBindingsForAction(const QString& name) const override {
    const QString shortcut = ShortcutOf(Facts());
    if (name == pressAction() && !shortcut.isEmpty()) return {shortcut};
    return QAccessibleWidget::keyBindingsForAction(name);
  }

 private:
  KovaButtonWidget* Button() const { return static_cast<KovaButtonWidget*>(widget()); }
  AccessibleFacts Facts() const { return AccessibleFactsOf(Button()->control()); }
};

QAccessibleInterface* ButtonAccessibleFactory(const QString&, QObject* object) {
  auto* button = qobject_cast<KovaButtonWidget*>(object);
  return button != nullptr ? new ButtonAccessible(button) : nullptr;
}

void SendChange(KovaButtonWidget& widget, QAccessible::Event kind) {
  QAccessibleEvent event(&widget, kind);
  QAccessible::updateAccessibility(&event);
}

}  // namespace

void InstallButtonAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(ButtonAccessibleFactory);
    return true;
  }();
  (void)installed;
}

void AccessibleNotices::Update(KovaButtonWidget& widget) {
  if (!QAccessible::isActive()) return;
  const AccessibleFacts now = AccessibleFactsOf(widget.control());
  if (!told_) {
    told_ = now;
    return;
  }
  const AccessibleFacts before = *told_;
  told_ = now;
  if (now.name != before.name) SendChange(widget, QAccessible::NameChanged);
  if (now.description != before.description) SendChange(widget, QAccessible::DescriptionChanged);
  QAccessible::State was;
  QAccessible::State is;
  FillState(was, before);
  FillState(is, now);
  QAccessible::State changed;
  changed.pressed = was.pressed != is.pressed;
  changed.checkable = was.checkable != is.checkable;
  changed.checked = was.checked != is.checked;
  changed.disabled = was.disabled != is.disabled;
  changed.defaultButton = was.defaultButton != is.defaultButton;
  changed.hasPopup = was.hasPopup != is.hasPopup;
  if (changed == QAccessible::State()) return;
  QAccessibleStateChangeEvent event(&widget, changed);
  QAccessible::updateAccessibility(&event);
}

}  // namespace styled_button
