// The button as Qt's accessibility sees it: role by mode, name without the access-key
// marker, the tooltip as description, states, the Press and ShowMenu actions, and the
// notices sent when the name or a state changes.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QMenu>
#include <QSignalSpy>
#include <vector>

#include "stored_button_window.h"

namespace styled_button {
namespace {

// Each call asks Qt's accessibility factory afresh; nothing is cached, so every check reads the
// interface's current answers.
QAccessibleInterface* Accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

// Assumes the interface offers an action interface; the returned names are what the contains()
// checks below search.
QStringList Actions(QWidget* widget) { return Accessible(widget)->actionInterface()->actionNames(); }

TEST(ButtonAccessible, APushButtonNamedByItsCaption) {
  // The '&' marks L as the access key: the accessible name must come back without the marker, and
  // the Press action must report Alt+L as its binding.
  StoredButtonWindow w("buttonstyle=8\ncaption=&Lock Now\ntooltip=Locks a folder\n");
  QAccessibleInterface* a = Accessible(w.button);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Button);
  EXPECT_EQ(a->text(QAccessible::Name), "Lock Now");
  EXPECT_EQ(a->text(QAccessible::Description), "Locks a folder");
  EXPECT_TRUE(Actions(w.button).contains(QAccessibleActionInterface::pressAction()));
  EXPECT_FALSE(Actions(w.button).contains(QAccessibleActionInterface::showMenuAction()));
  // The binding is compared in the platform's native text, the form keyBindingsForAction is
  // expected to report, so the check does not depend on how the host spells the modifier.
  EXPECT_EQ(a->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            QStringList{QKeySequence("Alt+L").toString(QKeySequence::NativeText)});
  EXPECT_FALSE(a->state().disabled);
  // Disabling goes through the control, not QWidget::setEnabled, yet the same interface pointer
  // must now report disabled.
  w.button->control().SetEnabled(false);
  EXPECT_TRUE(a->state().disabled);
}

TEST(ButtonAccessible, RoleAndCheckedStateFollowTheMode) {
  // Each case holds a bag fragment appended to a common caption, the role its mode should give,
  // and the expected checked state. The fragment is streamed into failure messages to tell the
  // cases apart.
  const std::vector<std::tuple<const char*, QAccessible::Role, bool>> cases = {
      {"mode=1\nvalue=True\n", QAccessible::CheckBox, true},
      {"mode=1\nvalue=False\n", QAccessible::CheckBox, false},
      {"mode=2\nvalue=True\n", QAccessible::RadioButton, true},
  };
  for (const auto& [bag, role, checked] : cases) {
    StoredButtonWindow w(std::string("buttonstyle=8\ncaption=On\n") + bag);
    QAccessibleInterface* a = Accessible(w.button);
    EXPECT_EQ(a->role(), role) << bag;
    // Both modes must report checkable, whether the stored value is True or False.
    EXPECT_TRUE(a->state().checkable) << bag;
    EXPECT_EQ(a->state().checked, checked) << bag;
  }
}

TEST(ButtonAccessible, PressDoesWhatAClickDoesOnceTheToolHasItsAnswer) {
  StoredButtonWindow w("buttonstyle=8\ncaption=Bersihkan\n");
  QSignalSpy clicked(w.button, &KovaButtonWidget::clicked);
  Accessible(w.button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  // No click yet: Press only takes effect once the event loop runs, so the count goes from 0 to 1
  // across processEvents.
  EXPECT_EQ(clicked.count(), 0);
  QCoreApplication::processEvents();
  EXPECT_EQ(clicked.count(), 1);
}

TEST(ButtonAccessible, ShowMenuOpensTheDropDownMenu) {
  StoredButtonWindow w("buttonstyle=8\ncaption=More\n");
  QMenu menu;
  menu.addAction("One");
  w.button->setPopupMenu(&menu);
  QMenu* shown = nullptr;
  // The seam records which menu would open instead of showing a real popup. It is set on the
  // class, so it is cleared before the assertion to keep it from reaching other tests.
  KovaButtonWidget::setMenuSeam([&](QMenu* m, const QPoint&) { shown = m; });
  EXPECT_TRUE(Actions(w.button).contains(QAccessibleActionInterface::showMenuAction()));
  // With a popup menu set, ShowMenu is offered and hasPopup is on; the first test shows ShowMenu
  // absent without one.
  EXPECT_TRUE(Accessible(w.button)->state().hasPopup);
  Accessible(w.button)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  QCoreApplication::processEvents();
  KovaButtonWidget::setMenuSeam(nullptr);
  EXPECT_EQ(shown, &menu);
}

TEST(ButtonAccessible, NameAndStateChangesAreAnnounced) {
  AccessibleFacts before;
  before.name = "Lock";
  AccessibleFacts after = before;
  // ChangesBetween works on plain AccessibleFacts with no widget: identical facts yield no notices
  // and an all-clear State.
  EXPECT_TRUE(ChangesBetween(before, after).notices.isEmpty());
  EXPECT_EQ(ChangesBetween(before, after).states, QAccessible::State());
  after.name = "Unlock";
  after.description = "Unlocks a folder";
  after.checked = true;
  after.pressed = true;
  const AccessibleChanges changes = ChangesBetween(before, after);
  // Name and description changes become notices in that order, while checked and pressed are
  // reported only as flags in states, marking which state bits changed.
  EXPECT_EQ(changes.notices, (QList<QAccessible::Event>{QAccessible::NameChanged, QAccessible::DescriptionChanged}));
  QAccessible::State states;
  states.checked = true;
  states.pressed = true;
  EXPECT_EQ(changes.states, states);
}

}  // namespace
}  // namespace styled_button
