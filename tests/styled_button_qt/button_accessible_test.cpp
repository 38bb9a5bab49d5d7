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

QAccessibleInterface* Accessible(QWidget* widget) { return QAccessible::queryAccessibleInterface(widget); }

QStringList Actions(QWidget* widget) { return Accessible(widget)->actionInterface()->actionNames(); }

TEST(ButtonAccessible, APushButtonNamedByItsCaption) {
  StoredButtonWindow w("buttonstyle=8\ncaption=&Lock Now\ntooltip=Locks a folder\n");
  QAccessibleInterface* a = Accessible(w.button);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->role(), QAccessible::Button);
  EXPECT_EQ(a->text(QAccessible::Name), "Lock Now");
  EXPECT_EQ(a->text(QAccessible::Description), "Locks a folder");
  EXPECT_TRUE(Actions(w.button).contains(QAccessibleActionInterface::pressAction()));
  EXPECT_FALSE(Actions(w.button).contains(QAccessibleActionInterface::showMenuAction()));
  EXPECT_EQ(a->actionInterface()->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
            QStringList{QKeySequence("Alt+L").toString(QKeySequence::NativeText)});
  EXPECT_FALSE(a->state().disabled);
  w.button->control().SetEnabled(false);
  EXPECT_TRUE(a->state().disabled);
}

TEST(ButtonAccessible, RoleAndCheckedStateFollowTheMode) {
  const std::vector<std::tuple<const char*, QAccessible::Role, bool>> cases = {
      {"mode=1\nvalue=True\n", QAccessible::CheckBox, true},
      {"mode=1\nvalue=False\n", QAccessible::CheckBox, false},
      {"mode=2\nvalue=True\n", QAccessible::RadioButton, true},
  };
  for (const auto& [bag, role, checked] : cases) {
    StoredButtonWindow w(std::string("buttonstyle=8\ncaption=On\n") + bag);
    QAccessibleInterface* a = Accessible(w.button);
    EXPECT_EQ(a->role(), role) << bag;
    EXPECT_TRUE(a->state().checkable) << bag;
    EXPECT_EQ(a->state().checked, checked) << bag;
  }
}

TEST(ButtonAccessible, PressDoesWhatAClickDoesOnceTheToolHasItsAnswer) {
  StoredButtonWindow w("buttonstyle=8\ncaption=Bersihkan\n");
  QSignalSpy clicked(w.button, &KovaButtonWidget::clicked);
  Accessible(w.button)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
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
  KovaButtonWidget::setMenuSeam([&](QMenu* m, const QPoint&) { shown = m; });
  EXPECT_TRUE(Actions(w.button).contains(QAccessibleActionInterface::showMenuAction()));
  EXPECT_TRUE(Accessible(w.button)->state().hasPopup);
  Accessible(w.button)->actionInterface()->doAction(QAccessibleActionInterface::showMenuAction());
  QCoreApplication::processEvents();
  KovaButtonWidget::setMenuSeam(nullptr);
  EXPECT_EQ(shown, &menu);
}

std::vector<std::pair<QAccessible::Event, QAccessible::State>>& Heard() {
  static std::vector<std::pair<QAccessible::Event, QAccessible::State>> heard;
  return heard;
}

void Listen(QAccessibleEvent* event) {
  QAccessible::State changed;
  if (event->type() == QAccessible::StateChanged)
    changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
  Heard().emplace_back(event->type(), changed);
}

TEST(ButtonAccessible, NameAndStateChangesAreAnnounced) {
  StoredButtonWindow w("buttonstyle=8\ncaption=Lock\nmode=1\n");
  QAccessible::setActive(true);
  const QAccessible::UpdateHandler before = QAccessible::installUpdateHandler(Listen);
  Heard().clear();
  w.button->control().Repaint();  // what the tools were told so far
  w.button->control().SetCaption("&Unlock");
  w.button->control().SetValue(true);
  QAccessible::installUpdateHandler(before);
  QAccessible::setActive(false);
  bool named = false;
  bool checked = false;
  for (const auto& [type, changed] : Heard()) {
    named = named || type == QAccessible::NameChanged;
    checked = checked || (type == QAccessible::StateChanged && changed.checked);
  }
  EXPECT_TRUE(named);
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace styled_button
