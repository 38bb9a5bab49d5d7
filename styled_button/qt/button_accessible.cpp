/*
 * Connects the control's AccessibleFacts to Qt accessibility. A factory installed once per program
 * hands Qt a ButtonAccessible for each KovaButtonWidget. Each query on that object reads the facts
 * again from the control, so nothing on it goes stale. AccessibleNotices keeps the facts last told
 * and, on each update, turns the difference from the current facts into name and description
 * events followed by at most one state-change event.
 */
#include "styled_button/qt/button_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <utility>

#include "styled_button/control/kova_button.h"
#include "styled_button/qt/kova_button_widget.h"

namespace styled_button {

namespace {

QString FromUtf8(const std::string& s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Any role besides check box and radio button is reported as a push button.
QAccessible::Role QtRoleOf(AccessibleRole role) {
  switch (role) {
    case AccessibleRole::CheckBox: return QAccessible::CheckBox;
    case AccessibleRole::RadioButton: return QAccessible::RadioButton;
    default: return QAccessible::Button;
  }
}

// An access key "s" becomes the sequence Alt+S, shown in the platform's native text form. An empty
// key gives an empty string, so the press action then has no key binding of its own.
QString ShortcutOf(const AccessibleFacts& facts) {
  if (facts.accessKey.empty()) return {};
  return QKeySequence(QStringLiteral("Alt+") + FromUtf8(facts.accessKey).toUpper()).toString(QKeySequence::NativeText);
}

// Only these six flags are written; any other bits already in the state, such as those from the
// base widget, are left as they were.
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

  // The role is read from the facts on every call, so a change of the button's mode shows without
  // a new accessible object.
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

  // The press action comes first and show-menu only while a menu is attached; the base widget's
  // actions follow them.
  QStringList actionNames() const override {
    QStringList names = {pressAction()};
    if (Facts().hasMenu) names << showMenuAction();
    return names + QAccessibleWidget::actionNames();
  }

  // Queued: the press may open a modal window, and the tool that asked waits for an answer.
  void doAction(const QString& name) override {
    // The widget is the context of the queued call, so a call queued for a widget destroyed in the
    // meantime is dropped.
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
  // This cast holds because the factory creates this object only for KovaButtonWidget.
  KovaButtonWidget* Button() const { return static_cast<KovaButtonWidget*>(widget()); }
  AccessibleFacts Facts() const { return AccessibleFactsOf(Button()->control()); }
};

// Returning null leaves any other object to Qt's other factories.
QAccessibleInterface* ButtonAccessibleFactory(const QString&, QObject* object) {
  auto* button = qobject_cast<KovaButtonWidget*>(object);
  return button != nullptr ? new ButtonAccessible(button) : nullptr;
}

}  // namespace

void InstallButtonAccessibility() {
  // The static initializer runs once, and C++ makes that first run thread-safe, so repeated calls
  // install nothing more.
  static const bool installed = [] {
    QAccessible::installFactory(ButtonAccessibleFactory);
    return true;
  }();
  (void)installed;
}

// Both sides go through FillState, so each flag in the result means that flag flipped, for example
// checked going from false to true.
AccessibleChanges ChangesBetween(const AccessibleFacts& before, const AccessibleFacts& now) {
  AccessibleChanges changes;
  if (now.name != before.name) changes.notices << QAccessible::NameChanged;
  if (now.description != before.description) changes.notices << QAccessible::DescriptionChanged;
  QAccessible::State was;
  QAccessible::State is;
  FillState(was, before);
  FillState(is, now);
  changes.states.pressed = was.pressed != is.pressed;
  changes.states.checkable = was.checkable != is.checkable;
  changes.states.checked = was.checked != is.checked;
  changes.states.disabled = was.disabled != is.disabled;
  changes.states.defaultButton = was.defaultButton != is.defaultButton;
  changes.states.hasPopup = was.hasPopup != is.hasPopup;
  return changes;
}

void AccessibleNotices::Update(KovaButtonWidget& widget) {
  // Every repaint comes here: with no screen reader listening, working out
  // the facts would be for nobody. One that comes later starts afresh.
  if (!QAccessible::isActive()) {
    told_.reset();
    return;
  }
  const AccessibleFacts now = AccessibleFactsOf(widget.control());
  // Right after a listener appears there is nothing to compare against, so this update only
  // records a baseline.
  const std::optional<AccessibleFacts> before = std::exchange(told_, now);
  if (!before) return;
  const AccessibleChanges changes = ChangesBetween(*before, now);
  for (QAccessible::Event kind : changes.notices) {
    QAccessibleEvent event(&widget, kind);
    QAccessible::updateAccessibility(&event);
  }
  // A default-constructed State has every flag clear, so no state event is sent when no flag
  // changed.
  if (changes.states == QAccessible::State()) return;
  QAccessibleStateChangeEvent event(&widget, changes.states);
  QAccessible::updateAccessibility(&event);
}

}  // namespace styled_button
