// What a control hooks, and what it does with the hooked messages: pointer leave,
// activation of its window, color and theme changes; hover tracking and tooltips.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "styled_button/drawing/theme_engine.h"
#include "support/button_script.h"

namespace styled_button_test {
namespace {

// Surface handle passed to each Control below; the surface's hook lists and the messages sent to
// the surface are looked up under it.
constexpr WindowHandle kSurface = 0x1000;
// Parent handle the tests address: parent hook lists, activation and theme messages and the
// shared-parent chain are all checked under it, so it has to be the parent the support host
// reports.
constexpr WindowHandle kParent = 0x2000;

// Per-thread registry of window procedures; IsHooked and ChainLength show whether a hook is still
// installed after a control ends.
WindowProcedures& Procedures() { return WindowProcedures::ForThisThread(); }

// Gives the messages the control handles after a window's own procedure, or an empty vector when
// that window has no list, so callers can compare without checking for null.
std::vector<std::int32_t> AfterMessages(const KovaButton& button, WindowHandle window) {
  const MessageList* list = button.Hooks()->AfterList(window);
  return list ? list->messages : std::vector<std::int32_t>{};
}

// Theme engine that reports theming as on and every class as present, and draws nothing. Handing
// it to a Control sends the button down its themed path, which hooks one more surface message.
class ThemedDesktop final : public ThemeEngine {
 public:
  bool IsAppThemed() override { return true; }
  bool HasClass(std::string_view) override { return true; }
  std::optional<WindowRegion> BackgroundRegion(std::string_view, int, int, const Rect&) override { return {}; }
  void DrawBackground(RasterSurface&, std::string_view, int, int, const Rect&, const Rect&) override {}
};

// In run mode, loading stored properties installs the hooks. The surface gets two messages, or
// three on a themed desktop, and none before its own procedure. The parent gets exactly one
// message, chosen by the parent's kind.
TEST(ButtonHooks, ReadingStoredPropertiesInRunModeHooksTheSurfaceAndTheParent) {
  struct Case {
    const char* what;
    std::optional<bool> mdi_child;
    bool themed;
    std::vector<std::int32_t> surface;
    std::int32_t parent;
  };
  // A top-level parent hooks kMessageActivate. An MDI child, or a parent whose kind is unknown,
  // hooks kMessageNcActivate instead.
  const std::vector<Case> cases = {
      {"top-level window", false, false, {675, 794}, kMessageActivate},
      {"MDI child", true, false, {675, 794}, kMessageNcActivate},
      {"kind unknown", std::nullopt, false, {675, 794}, kMessageNcActivate},
      {"themed desktop", false, true, {675, 794, 21}, kMessageActivate},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ThemedDesktop theme;
    Control control(
        ModePush, kSurface, [&](FakeHost& host, PropertyBag&) { host.parent_is_mdi_child = c.mdi_child; },
        PaintEngines{nullptr, c.themed ? &theme : nullptr});
    ASSERT_NE(control.button->Hooks(), nullptr);
    EXPECT_EQ(AfterMessages(*control.button, kSurface), c.surface);
    EXPECT_EQ(AfterMessages(*control.button, kParent), std::vector<std::int32_t>{c.parent});
    EXPECT_EQ(control.button->Hooks()->BeforeList(kSurface)->count, 0);
    // Ending the control must leave neither the surface nor the parent hooked.
    control.button->Terminate();
    EXPECT_FALSE(Procedures().IsHooked(kSurface));
    EXPECT_FALSE(Procedures().IsHooked(kParent));
  }
}

// No hooks are installed when the ambient reports design mode, nor for a control that is set up
// fresh with InitProperties instead of reading stored properties.
TEST(ButtonHooks, ADesignedOrNewControlHasNoHooks) {
  Control designed(ModePush, kSurface, [](FakeHost& host, PropertyBag&) { host.ambient_user_mode = false; });
  EXPECT_EQ(designed.button->Hooks(), nullptr);
  EXPECT_FALSE(Procedures().IsHooked(kSurface));

  FakeHost host;
  KovaButton placed(host, PaintEngines{});
  placed.InitProperties();
  EXPECT_EQ(placed.Hooks(), nullptr);
  EXPECT_FALSE(Procedures().IsHooked(host.surface_handle));
}

TEST(ButtonHooks, AParentWithoutAWindowEndsTheSetUpSilently) {
  // A zero parent handle stops hook set-up quietly: the surface gets no hook list, yet loading
  // goes on.
  Control control(ModePush, kSurface, [](FakeHost& host, PropertyBag&) { host.parent_handle = 0; });
  EXPECT_TRUE(AfterMessages(*control.button, kSurface).empty());
  EXPECT_EQ(control.R().Mode, ModePush);  // the properties stay loaded
}

// One pointer-leave scenario: the steps run first, whether a popup menu is attached, and the
// events, paint state and repaint count expected from the leave alone.
struct LeaveCase {
  const char* what;
  std::vector<Step> before;
  bool menu = false;
  Log events;
  std::int32_t state;
  int repaints;
};

// Leaving the surface raises MouseLeave and returns the look to normal, repainting only when the
// look was hot. With Space held the button stays down and raises nothing. Every case ends with
// PointerOver cleared.
TEST(ButtonHooks, PointerLeave) {
  const std::vector<LeaveCase> cases = {
      {"hot button", {Hover()}, false, {"MouseLeave"}, StateNormal, 1},
      {"button at rest", {}, false, {"MouseLeave"}, StateNormal, 0},
      {"Space held", {Hover(), Key(32)}, false, {}, StateDown, 0},
      {"menu attached, not showing", {Hover()}, true, {"MouseLeave"}, StateNormal, 1},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.what);
    Control control;
    if (c.menu) control.button->SetPopupMenu({HostObjectKind::Menu, 0x77}, 0, 0, {});
    control.Run(c.before);
    // The log and host calls are cleared here so that only the leave's own effects are compared.
    control.log.clear();
    // Set beforehand so the menu case can show that a leave while the menu is not showing clears
    // it.
    control.button->Record().MenuNoReopen = true;
    control.host.ClearCalls();
    control.SendLeave();
    EXPECT_EQ(control.log, c.events);
    EXPECT_EQ(control.R().PaintState, c.state);
    EXPECT_EQ(control.host.Repaints(), c.repaints);
    EXPECT_FALSE(control.R().PointerOver);
    if (c.menu) {
      EXPECT_FALSE(control.R().MenuNoReopen);
    }
  }
}

// The host runs while_menu_open during the press that opens the menu. A leave that arrives then
// must keep the down look, skip the repaint, raise no MouseLeave and leave MenuNoReopen set. The
// final log holds only MouseEnter, because a press that opens a menu raises no MouseDown.
TEST(ButtonHooks, TheLeaveCausedByOpeningTheMenuChangesNothing) {
  Control control;
  control.button->SetPopupMenu({HostObjectKind::Menu, 0x77}, 0, 0, {});
  control.host.pointer_over_surface = true;
  int state_after_leave = -1;
  control.host.while_menu_open = [&] {
    control.host.ClearCalls();
    control.SendLeave();
    state_after_leave = control.R().PaintState;
    EXPECT_EQ(control.host.Repaints(), 0);
    EXPECT_FALSE(control.R().MenuShowing);
    EXPECT_TRUE(control.R().MenuNoReopen);
  };
  control.Run({Hover(), Press()});
  EXPECT_EQ(state_after_leave, StateDown);
  EXPECT_EQ(control.log, Log{"MouseEnter"});
}

// Hover, Press and key 65 leave the button down before the parent message arrives. Only the
// message that matches the parent's kind counts: kMessageActivate for a top-level window,
// kMessageNcActivate for an MDI child frame. The other message is ignored and causes no repaint.
TEST(ButtonHooks, ActivationOfTheParentWindow) {
  struct Case {
    const char* what;
    std::optional<bool> mdi_child;
    std::int32_t message;
    std::intptr_t active;
    bool reacts;
  };
  const std::vector<Case> cases = {
      {"deactivated", false, kMessageActivate, 0, true},
      {"activated", false, kMessageActivate, 1, true},
      {"MDI child frame deactivated", true, kMessageNcActivate, 0, true},
      {"MDI child ignores the top-level message", true, kMessageActivate, 0, false},
      {"top-level ignores the frame message", false, kMessageNcActivate, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control control(ModePush, kSurface, [&](FakeHost& host, PropertyBag&) { host.parent_is_mdi_child = c.mdi_child; });
    control.Run({Hover(), Press(), Key(65)});
    control.host.ClearCalls();
    control.Send(kParent, c.message, c.active);
    const ButtonRecord& r = control.R();
    if (!c.reacts) {
      EXPECT_EQ(control.host.Repaints(), 0);
      EXPECT_EQ(r.PaintState, StateDown);
      continue;
    }
    // A message that counts repaints once, returns the look to normal and stores as
    // ContainerActive whether its third argument is nonzero.
    EXPECT_EQ(control.host.Repaints(), 1);
    EXPECT_EQ(r.PaintState, StateNormal);
    EXPECT_EQ(r.ContainerActive, c.active != 0);
    // Activation keeps the press; deactivation drops it and the focus.
    EXPECT_EQ(r.ButtonHeld, c.active != 0);
    EXPECT_EQ(r.HasFocus, c.active != 0);
  }
}

// Theme and system color changes each repaint the surface once. The parent's list holds only its
// activation message, so a theme change sent there does nothing.
TEST(ButtonHooks, ColorAndThemeChangesRepaint) {
  ThemedDesktop theme;
  Control control(ModePush, kSurface, {}, PaintEngines{nullptr, &theme});
  for (std::int32_t message : {kMessageThemeChanged, kMessageSysColorChange}) {
    control.host.ClearCalls();
    control.Send(kSurface, message);
    EXPECT_EQ(control.host.Repaints(), 1) << message;
  }
  control.host.ClearCalls();
  control.Send(kParent, kMessageThemeChanged);  // not listed for the parent
  EXPECT_EQ(control.host.Repaints(), 0);
}

// Three controls hook the same parent. Either the first or the last ends, then the middle one. The
// control that remains must still react to parent activation, and the parent's chain must be down
// to one.
TEST(ButtonHooks, ControlsOnOneWindowEndInAnyOrder) {
  for (bool first_ends_first : {true, false}) {
    SCOPED_TRACE(first_ends_first);
    auto a = std::make_unique<Control>(ModePush, 0x1001);
    auto b = std::make_unique<Control>(ModePush, 0x1002);
    auto c = std::make_unique<Control>(ModePush, 0x1003);
    (first_ends_first ? a : c).reset();
    b.reset();
    Control& left = a ? *a : *c;
    left.Run({Hover()});
    left.host.ClearCalls();
    left.Send(kParent, kMessageActivate, 0);
    EXPECT_EQ(left.R().PaintState, StateNormal);
    EXPECT_EQ(Procedures().ChainLength(kParent), 1u);
  }
  // The surviving control is destroyed at the end of each iteration, so afterwards the parent has
  // no hook left.
  EXPECT_FALSE(Procedures().IsHooked(kParent));
}

// Every Hover over the surface asks again for pointer-leave tracking, so two hovers make two calls
// and MoveOut makes none. A host that does not offer tracking gets no calls at all.
TEST(ButtonHooks, HoverTrackingIsAskedForOnEveryMoveOverTheSurfaceWhenTheHostOffersIt) {
  for (bool offered : {true, false}) {
    Control control(ModePush, kSurface, [&](FakeHost& host, PropertyBag&) { host.offers_pointer_leave = offered; });
    control.Run({Hover(), Hover(), MoveOut()});
    EXPECT_EQ(control.host.CallsStartingWith("TrackPointerLeave ").size(), offered ? 2u : 0u);
  }
}

// The first hover builds the tooltip from stored properties. Every case shares the text, a drop
// shadow and a maximum width of 240; the other fields vary from case to case.
TEST(ButtonHooks, TheTooltipIsMadeFromTheTooltipProperties) {
  struct Case {
    const char* what;
    std::function<void(PropertyBag&)> stored;
    TooltipSpec expected;
  };
  TooltipSpec plain;
  plain.text = "Save the list";
  TooltipSpec balloon = plain;
  balloon.balloon = true;
  balloon.title = "Saving";
  balloon.icon = 1;
  balloon.right_to_left = true;
  balloon.back_color = 0x00E1FFFF;
  TooltipSpec system_color = plain;
  system_color.back_color = platform::SystemColors::Fixed().ByIndex(platform::kColorInfoBack).value();
  // An icon without a title, or a type other than 1, falls back to the plain rectangular tip. A
  // system-color back color is resolved through the fixed system color table.
  const std::vector<Case> cases = {
      {"standard", [](PropertyBag&) {}, plain},
      {"balloon with a title, an icon, a color, right to left",
       [](PropertyBag& bag) {
         bag.Write("TooltipType", 1);
         bag.Write("TooltipTitle", std::string("Saving"));
         bag.Write("TooltipIcon", 1);
         bag.Write("RightToLeft", true);
         bag.Write("TooltipBackColor", 0x00E1FFFF);
       },
       balloon},
      {"an icon needs a title", [](PropertyBag& bag) { bag.Write("TooltipIcon", 2); }, plain},
      {"a system color is resolved",
       [](PropertyBag& bag) { bag.Write("TooltipBackColor", SystemColor(platform::kColorInfoBack)); }, system_color},
      {"an unknown type is rectangular", [](PropertyBag& bag) { bag.Write("TooltipType", 5); }, plain},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from the same text and a zero back color, then writes its own properties
    // over them.
    Control control(ModePush, kSurface, [&](FakeHost&, PropertyBag& bag) {
      bag.Write("ToolTip", std::string("Save the list"));
      bag.Write("TooltipBackColor", 0);
      c.stored(bag);
    });
    control.Run({Hover()});
    ASSERT_EQ(control.host.tooltips_created.size(), 1u);
    const TooltipSpec& made = control.host.tooltips_created[0];
    EXPECT_EQ(made.balloon, c.expected.balloon);
    EXPECT_EQ(made.right_to_left, c.expected.right_to_left);
    EXPECT_TRUE(made.drop_shadow);
    EXPECT_EQ(made.title, c.expected.title);
    EXPECT_EQ(made.icon, c.expected.icon);
    EXPECT_EQ(made.text, c.expected.text);
    EXPECT_EQ(made.max_width, 240);
    EXPECT_EQ(made.back_color, c.expected.back_color);
  }
}

// A second Hover while the pointer is still over creates nothing. The Hover after MoveOut destroys
// the first tooltip, 0x5000, and creates 0x5001, which the record keeps. These are the handles the
// fake host gives out in order.
TEST(ButtonHooks, EachHoverReplacesTheTooltip) {
  Control control;
  control.button->SetToolTip("Tambah web");
  control.Run({Hover(), Hover(), MoveOut(), Hover()});
  EXPECT_EQ(control.host.tooltips_created.size(), 2u);
  EXPECT_EQ(control.host.tooltips_destroyed, std::vector<WindowHandle>{0x5000});
  EXPECT_EQ(control.R().TooltipWindow, 0x5001u);
}

// Hovering makes no tooltip when there is neither text nor title, when the button is disabled,
// when a check button is set and so drawn pressed, or right after its menu closed.
TEST(ButtonHooks, NoTooltipForADisabledPressedOrMenuClosingButton) {
  struct Case {
    const char* what;
    std::int32_t mode;
    std::function<void(Control&)> arrange;
  };
  const std::vector<Case> cases = {
      {"nothing to say: no text, no title", ModePush, [](Control& c) { c.button->SetToolTip(""); }},
      {"disabled", ModePush, [](Control& c) { c.button->SetEnabled(false); }},
      {"checked, shown pressed", ModeCheck, [](Control& c) { c.button->SetValue(true); }},
      {"just closed its menu", ModePush,
       [](Control& c) {
         c.button->SetPopupMenu({HostObjectKind::Menu, 0x77}, 0, 0, {});
         c.host.pointer_over_surface = true;
         c.Run({Press()});
         // The press opened the menu with the pointer over the surface, which left MenuNoReopen
         // set. Clearing the hold and the paint state here leaves that flag as the only reason for
         // no tooltip.
         c.button->Record().ButtonHeld = false;
         c.button->Record().PaintState = StateNormal;
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Control control(c.mode);
    control.button->SetToolTip("Tambah web");
    c.arrange(control);
    control.Run({Hover()});
    EXPECT_TRUE(control.host.tooltips_created.empty());
  }
}

// The host's own tooltip holds the text only while the surface is hidden; showing the surface
// empties it again.
TEST(ButtonHooks, TheHostsOwnTooltipTextOnlyWhileTheSurfaceIsHidden) {
  Control control(ModePush, kSurface, [](FakeHost&, PropertyBag& bag) { bag.Write("ToolTip", std::string("Lock")); });
  control.button->OnHide();
  EXPECT_EQ(control.host.host_tooltip_text, "Lock");
  control.button->OnShow();
  EXPECT_EQ(control.host.host_tooltip_text, "");
}

}  // namespace
}  // namespace styled_button_test
