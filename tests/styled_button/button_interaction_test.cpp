// The button's input handling as scripts of surface events against the recording
// host: the events raised, the paint state and the value they leave behind.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <tuple>
#include <optional>
#include <string>
#include <vector>

#include "support/button_script.h"

namespace styled_button_test {
namespace {

// One script: the button mode, its steps, the events raised in order, and the paint state and
// value it leaves. The value defaults to false.
struct ScriptCase {
  const char* what;
  std::int32_t mode;
  std::vector<Step> steps;
  Log events;
  std::int32_t state;
  bool value = false;
};

// On the 97 x 25 surface a release counts as inside only strictly between the edges. Releases at x
// = 0, y = 0, x = 97 or y = 25 raise no Click and leave the look down, while (96.5, 24.5) is
// inside. A right press raises nothing, so only MouseUp 2 shows. Enter raises Click before its
// KeyDown.
TEST(ButtonInteraction, ScriptsRaiseTheirEventsAndLeaveTheirLook) {
  const std::vector<ScriptCase> cases = {
      {"click inside", ModePush, {Press(), Release()}, {"MouseDown 1", "Click", "MouseUp 1"}, StateNormal},
      {"release on the left edge", ModePush, {Press(), Release(1, 0, 10)}, {"MouseDown 1", "MouseUp 1"}, StateDown},
      {"release on the top edge", ModePush, {Press(), Release(1, 10, 0)}, {"MouseDown 1", "MouseUp 1"}, StateDown},
      {"release at the width", ModePush, {Press(), Release(1, 97, 10)}, {"MouseDown 1", "MouseUp 1"}, StateDown},
      {"release at the height", ModePush, {Press(), Release(1, 10, 25)}, {"MouseDown 1", "MouseUp 1"}, StateDown},
      {"release just inside the far corner",
       ModePush,
       {Press(), Release(1, 96.5f, 24.5f)},
       {"MouseDown 1", "Click", "MouseUp 1"},
       StateNormal},
      {"right button", ModePush, {Press(2), Release(2)}, {"MouseUp 2"}, StateNormal},
      {"double click",
       ModePush,
       {Press(), Release(), Dbl(), Release()},
       {"MouseDown 1", "Click", "MouseUp 1", "MouseDown 1", "DblClick", "Click", "MouseUp 1"},
       StateNormal},
      {"double click after a right press", ModePush, {Press(2), Dbl()}, {}, StateNormal},
      {"hover", ModePush, {Hover()}, {"MouseEnter"}, StateHot},
      {"hover, then away", ModePush, {Hover(), MoveOut()}, {"MouseEnter"}, StateNormal},
      {"pressed, moved away and back",
       ModePush,
       {Hover(), Press(), MoveOut()},
       {"MouseEnter", "MouseDown 1"},
       StateNormal},
      {"Alt+Space", ModePush, {Key(32, 4)}, {}, StateNormal},
      {"Space pressed", ModePush, {Key(32)}, {"KeyDown 32"}, StateDown},
      {"Space click", ModePush, {Key(32), Up(32)}, {"KeyDown 32", "Click", "KeyUp 32"}, StateNormal},
      {"Space click over the button",
       ModePush,
       {Hover(), Key(32), Up(32)},
       {"MouseEnter", "KeyDown 32", "Click", "KeyUp 32"},
       StateHot},
      {"Space, Escape, Space up",
       ModePush,
       {Key(32), Key(27), Up(32)},
       {"KeyDown 32", "KeyDown 27", "KeyUp 32"},
       StateNormal},
      {"Space, Escape, Space up on a check button",
       ModeCheck,
       {Key(32), Key(27), Up(32)},
       {"KeyDown 32", "KeyDown 27", "KeyUp 32"},
       StateDown,
       true},
      {"held Space repeating toggles once",
       ModeCheck,
       {Key(32), Key(32), Key(32), Up(32)},
       {"KeyDown 32", "KeyDown 32", "KeyDown 32", "Click", "KeyUp 32"},
       StateDown,
       true},
      {"Space with the mouse held",
       ModePush,
       {Hover(), Press(), Key(32), MoveOut(), Up(32)},
       {"MouseEnter", "MouseDown 1", "KeyDown 32", "KeyUp 32"},
       StateNormal},
      {"Space with the mouse held, pointer over",
       ModePush,
       {Hover(), Press(), Key(32)},
       {"MouseEnter", "MouseDown 1", "KeyDown 32"},
       StateDown},
      {"Enter", ModePush, {Key(13)}, {"Click", "KeyDown 13"}, StateNormal},
      {"other key up", ModePush, {Up(65)}, {}, StateNormal},
      {"check button clicked once",
       ModeCheck,
       {Press(), Release()},
       {"MouseDown 1", "Click", "MouseUp 1"},
       StateDown,
       true},
      {"check button clicked twice",
       ModeCheck,
       {Press(), Release(), Press(), Release()},
       {"MouseDown 1", "Click", "MouseUp 1", "MouseDown 1", "Click", "MouseUp 1"},
       StateNormal,
       false},
      {"check button released outside",
       ModeCheck,
       {Press(), Release(1, -3, 10)},
       {"MouseDown 1", "MouseUp 1"},
       StateDown,
       false},
      {"access key on a push button", ModePush, {Access('a')}, {"Click"}, StateNormal},
      {"Enter as access key on a push button", ModePush, {Access(13)}, {"Click"}, StateNormal},
      {"Enter as access key on a check button", ModeCheck, {Access(13)}, {}, StateNormal, false},
      {"Escape as access key on a check button", ModeCheck, {Access(27)}, {}, StateNormal, false},
      {"Escape as access key on an option button", ModeOption, {Access(27)}, {}, StateNormal, false},
      {"access key on a check button", ModeCheck, {Access('a')}, {"Click"}, StateDown, true},
      {"access key twice on a check button",
       ModeCheck,
       {Access('a'), Access('a')},
       {"Click", "Click"},
       StateNormal,
       false},
      {"access key on an option button", ModeOption, {Access('a')}, {"Click"}, StateDown, true},
      {"access key while Space is held",
       ModePush,
       {Key(32), Access('a'), Up(32)},
       {"KeyDown 32", "Click", "KeyUp 32"},
       StateNormal},
  };
  // Each case runs on a fresh control. Push-button cases check Value too, and every one of them
  // expects false.
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.what);
    Control control(c.mode);
    control.Run(c.steps);
    EXPECT_EQ(control.log, c.events);
    EXPECT_EQ(control.R().PaintState, c.state);
    EXPECT_EQ(control.R().Value, c.value);
  }
}

// A right press on its own neither repaints, holds the button nor takes the focus.
TEST(ButtonInteraction, ARightPressChangesNothing) {
  Control control;
  control.Run({Press(2)});
  EXPECT_EQ(control.host.Repaints(), 0);
  EXPECT_FALSE(control.R().ButtonHeld);
  EXPECT_FALSE(control.R().HasFocus);
}

// Codes 37 and 38 ask the host to send Shift+Tab ("+{TAB}"), and 39 and 40 to send plain Tab. The
// key is still passed on as a KeyDown event.
TEST(ButtonInteraction, ArrowKeysMoveTheFocusAndStillRaiseKeyDown) {
  const std::vector<std::pair<int, std::string>> cases = {{37, "+{TAB}"}, {38, "+{TAB}"}, {39, "{TAB}"}, {40, "{TAB}"}};
  for (const auto& [code, keys] : cases) {
    SCOPED_TRACE(code);
    Control control;
    control.Run({Key(code)});
    EXPECT_EQ(control.host.CallsStartingWith("SendTabKey "), Log{keys});
    EXPECT_EQ(control.log, Log{"KeyDown " + std::to_string(code)});
  }
}

// Space down takes the mouse capture and Space up releases it. A press, release and double click
// end with the capture held again.
TEST(ButtonInteraction, SpaceTakesTheCaptureAndItsReleaseGivesItBack) {
  Control control;
  control.Run({Key(32)});
  EXPECT_TRUE(control.host.has_capture);
  control.Run({Up(32)});
  EXPECT_FALSE(control.host.has_capture);
  control.Run({Press(), Release(), Dbl()});
  EXPECT_TRUE(control.host.has_capture);
}

// On a check button the access key paints the new face and then processes waiting messages before
// Click runs. The handler therefore sees the look already drawn, and the last host call logged at
// Click is ProcessWaitingMessages.
TEST(ButtonInteraction, AccessKeyPaintsTheNewLookBeforeClick) {
  Control control(ModeCheck);
  Log seen_at_click;
  control.button->events.Click = [&] { seen_at_click = control.host.calls; };
  control.Run({Access('a')});
  ASSERT_FALSE(seen_at_click.empty());
  EXPECT_EQ(seen_at_click.back(), "ProcessWaitingMessages");
  EXPECT_NE(std::find(seen_at_click.begin(), seen_at_click.end(), "FacePainted"), seen_at_click.end());
}

// A disabled button drops its access key entirely: no event, no toggle, and not one host call.
TEST(ButtonInteraction, ADisabledButtonIgnoresItsAccessKey) {
  Control control(ModeCheck);
  control.button->SetEnabled(false);
  control.host.ClearCalls();
  control.Run({Access('a')});
  EXPECT_TRUE(control.log.empty());
  EXPECT_FALSE(control.R().Value);
  EXPECT_TRUE(control.host.calls.empty());
}

// The cursor is reset before each step, so every mouse event has to set the hand cursor itself.
TEST(ButtonInteraction, TheHandCursorIsShownOnEveryMouseEvent) {
  Control control;
  control.button->SetHandPointer(true);
  for (const Step& step : {Hover(), Press(), Release(), Dbl()}) {
    control.host.cursor = 0;
    control.Apply(step);
    EXPECT_EQ(control.host.cursor, control.host.hand_cursor);
  }
}

// Each case holds the mouse and Space, then gets and loses the focus. Only an active window with
// the pointer over stays hot; if either is missing the look is normal. Focus, mouse hold and Space
// hold are all dropped.
TEST(ButtonInteraction, LostFocusDropsThePressAndKeepsTheHoverOfAnActiveWindow) {
  const std::vector<std::tuple<bool, bool, std::int32_t>> cases = {
      {true, true, StateHot}, {true, false, StateNormal}, {false, true, StateNormal}};
  for (const auto& [active, over, state] : cases) {
    Control control;
    control.Run({over ? Hover() : MoveOut(), Press(), Key(32)});
    control.button->Record().ContainerActive = active;
    control.button->OnGotFocus();
    control.button->OnLostFocus();
    EXPECT_EQ(control.R().PaintState, state);
    EXPECT_FALSE(control.R().HasFocus || control.R().ButtonHeld || control.R().SpaceHeld);
  }
}

// Option buttons on one window: two frames (containers) and a check button among them.
TEST(ButtonInteraction, AnOptionButtonClearsTheOthersOfItsContainerOnly) {
  // Four controls on one window list each other as the parent's controls, and all start set.
  // other_frame reports container 0x2100, so it belongs to another group, and check is not an
  // option button.
  Control chosen(ModeOption, 0x1001), same_frame(ModeOption, 0x1002), other_frame(ModeOption, 0x1003),
      check(ModeCheck, 0x1004);
  other_frame.host.container_handle = 0x2100;
  std::vector<KovaButton*> all = {chosen.button.get(), same_frame.button.get(), other_frame.button.get(),
                                  check.button.get()};
  for (Control* c : {&chosen, &same_frame, &other_frame, &check}) {
    c->host.parent_controls = all;
    c->button->SetValue(true);
    c->host.ClearCalls();
  }
  // Clicking chosen clears only the option in its own container, whose host is told that Value
  // changed. The option in the other frame and the check button stay set.
  chosen.Run({Press(), Release()});
  EXPECT_TRUE(chosen.R().Value);
  EXPECT_FALSE(same_frame.R().Value);
  EXPECT_EQ(same_frame.host.Notices(), Log{"Value"});
  EXPECT_TRUE(other_frame.R().Value);
  EXPECT_TRUE(check.R().Value);
  // Chosen again while already set: it stays set and tells the host again.
  chosen.host.ClearCalls();
  chosen.Run({Press(), Release()});
  EXPECT_TRUE(chosen.R().Value);
  EXPECT_EQ(chosen.host.Notices(), Log{"Value"});
}

// The alignment and flags passed to SetPopupMenu, and the position and flags the popup is expected
// to use.
struct MenuCase {
  std::int32_t align;
  std::int32_t flags_given;
  int x, y, flags;
};

// Each alignment from 0 to 7 picks a corner of the surface: 0 opens at (0, 25), 3 at (97, 0) and 7
// at (97, 25). The flags actually used can differ from the flags given (1 turns 8 into 32), and
// the record keeps the ones used.
TEST(ButtonInteraction, TheMenuOpensWhereItsAlignmentSays) {
  // The surface is 97 x 25.
  const std::vector<MenuCase> cases = {
      {0, 2, 0, 25, 2}, {1, 8, 0, 0, 32},  {2, 2, 0, 0, 10},  {3, 2, 97, 0, 2},
      {4, 2, 0, 0, 40}, {5, 2, 0, 25, 10}, {6, 8, 97, 0, 32}, {7, 0, 97, 25, 0},
  };
  for (const MenuCase& c : cases) {
    SCOPED_TRACE(c.align);
    Control control;
    control.button->SetPopupMenu({HostObjectKind::Menu, 0x77}, c.align, c.flags_given,
                                 {HostObjectKind::MenuItem, 0x78});
    control.Run({Press()});
    ASSERT_EQ(control.host.popup_menus.size(), 1u);
    const PopupMenuCall& call = control.host.popup_menus[0];
    EXPECT_EQ(call.menu.id, 0x77u);
    EXPECT_EQ(call.default_item.kind, HostObjectKind::MenuItem);
    EXPECT_EQ(call.default_item.id, 0x78u);
    EXPECT_EQ(std::make_tuple(call.x, call.y, call.flags), std::make_tuple(c.x, c.y, c.flags));
    EXPECT_EQ(control.R().MenuFlags, c.flags);
    EXPECT_TRUE(control.log.empty());  // a press with a menu raises no MouseDown
  }
}

// Alignment 8 lies past the last entry of the table, so the press shows no menu and does not mark
// one as showing.
TEST(ButtonInteraction, AnAlignmentOutsideTheTableOpensNoMenu) {
  Control control;
  control.button->SetPopupMenu({HostObjectKind::Menu, 0x77}, 8, 0, {});
  control.Run({Press()});
  EXPECT_TRUE(control.host.popup_menus.empty());
  EXPECT_FALSE(control.R().MenuShowing);
}

// A menu closed by a click on the button sets MenuNoReopen, so that click's own press is
// swallowed. After a release, the next press opens the menu again. No mouse events are raised
// throughout.
TEST(ButtonInteraction, AMenuClosedOverTheButtonIsNotReopenedByTheNextPress) {
  Control control;
  control.button->SetPopupMenu({HostObjectKind::Menu, 0x77}, 0, 0, {});
  control.host.pointer_over_surface = true;
  control.Run({Press()});  // opens; closed by a click on the button
  EXPECT_TRUE(control.R().MenuNoReopen);
  control.Run({Press()});  // that click's own press
  EXPECT_EQ(control.host.popup_menus.size(), 1u);
  control.Run({Release(), Press()});
  EXPECT_EQ(control.host.popup_menus.size(), 2u);
  EXPECT_TRUE(control.log.empty());
}

// If the pointer is away when the menu closes, the button returns to normal and every hold, hover
// and menu flag is cleared.
TEST(ButtonInteraction, AMenuClosedElsewhereReturnsTheButtonToNormal) {
  Control control;
  control.button->SetPopupMenu({HostObjectKind::Menu, 0x77}, 0, 0, {});
  control.Run({Hover()});
  control.host.pointer_over_surface = false;
  control.Run({Press()});
  const ButtonRecord& r = control.R();
  EXPECT_FALSE(r.ButtonHeld || r.PointerOver || r.SpaceHeld || r.MenuNoReopen || r.MenuShowing);
  EXPECT_EQ(r.PaintState, StateNormal);
}

}  // namespace
}  // namespace styled_button_test
