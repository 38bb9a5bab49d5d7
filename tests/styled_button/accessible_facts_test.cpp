// What a screen reader is told of a button: its role by mode, the caption as read aloud,
// the tooltip, the access key and the states; and the press an assistive tool asks for.
#include <gtest/gtest.h>

#include "styled_button/control/accessible_facts.h"
#include "support/button_script.h"

namespace styled_button {
namespace {

// A single & is the marker and is dropped, while && stands for a literal &. "&&&Both" becomes
// "&Both": the pair gives & and the marker before B goes. A trailing & is dropped, and a marker
// before a non-ASCII letter is removed cleanly.
TEST(AccessibleFacts, TheCaptionLosesItsAccessKeyMarker) {
  const std::pair<const char*, const char*> cases[] = {
      {"&Lock Now", "Lock Now"},   {"Un&lock", "Unlock"},        {"Save && Quit", "Save & Quit"}, {"&&&Both", "&Both"},
      {"trailing &", "trailing "}, {"Tambah web", "Tambah web"}, {"&Ünïcode", "Ünïcode"},
  };
  for (const auto& [caption, name] : cases) EXPECT_EQ(CaptionWithoutMarker(caption), name) << caption;
}

// The mode alone picks the role. Check and option modes are checkable, and checked follows Value.
// The access key is the lower-cased letter after the marker, "l" for "&Lock Now".
TEST(AccessibleFacts, RoleAndStatesFollowTheButton) {
  struct Case {
    std::int32_t mode;
    bool value;
    AccessibleRole role;
    bool checkable;
    bool checked;
  };
  const Case cases[] = {
      {ModePush, true, AccessibleRole::PushButton, false, false},
      {ModeCheck, false, AccessibleRole::CheckBox, true, false},
      {ModeCheck, true, AccessibleRole::CheckBox, true, true},
      {ModeOption, true, AccessibleRole::RadioButton, true, true},
  };
  for (const Case& c : cases) {
    // The lambda fills the property bag the control is built from, so the caption, tooltip and
    // value are set before the button exists.
    styled_button_test::Control control(c.mode, 0x1000, [&](auto&, PropertyBag& bag) {
      bag.Write("Caption", std::string("&Lock Now"));
      bag.Write("ToolTip", std::string("Locks a folder"));
      bag.Write("Value", c.value);
    });
    const AccessibleFacts facts = AccessibleFactsOf(*control.button);
    EXPECT_EQ(facts.role, c.role) << c.mode;
    EXPECT_EQ(facts.checkable, c.checkable) << c.mode;
    EXPECT_EQ(facts.checked, c.checked) << c.mode;
    EXPECT_EQ(facts.name, "Lock Now");
    EXPECT_EQ(facts.description, "Locks a folder");
    EXPECT_EQ(facts.accessKey, "l");
  }
}

// Pressed holds only between Press and Release, and the press also gives focus. Default and
// disabled are read straight from the button's own state.
TEST(AccessibleFacts, PressedFocusedDisabledAndDefaultAreTheButtonsOwn) {
  styled_button_test::Control control;
  KovaButton& button = *control.button;
  EXPECT_FALSE(AccessibleFactsOf(button).pressed);
  control.Run({styled_button_test::Hover(), styled_button_test::Press()});
  EXPECT_TRUE(AccessibleFactsOf(button).pressed);
  EXPECT_TRUE(AccessibleFactsOf(button).focused);
  control.Run({styled_button_test::Release()});
  EXPECT_FALSE(AccessibleFactsOf(button).pressed);
  button.Record().DefaultButton = true;
  button.SetEnabled(false);
  EXPECT_TRUE(AccessibleFactsOf(button).defaultButton);
  EXPECT_TRUE(AccessibleFactsOf(button).disabled);
}

// The default action acts as a click: it logs Click, and on a check-mode button it also turns
// Value on. A disabled button does nothing and logs nothing.
TEST(AccessibleFacts, TheDefaultActionDoesWhatAClickDoes) {
  styled_button_test::Control push;
  push.button->DoDefaultAction();
  EXPECT_EQ(push.log, (styled_button_test::Log{"Click"}));

  styled_button_test::Control toggle(ModeCheck);
  toggle.button->DoDefaultAction();
  EXPECT_TRUE(toggle.button->Value());
  EXPECT_EQ(toggle.log, (styled_button_test::Log{"Click"}));

  styled_button_test::Control disabled;
  disabled.button->SetEnabled(false);
  disabled.button->DoDefaultAction();
  EXPECT_TRUE(disabled.log.empty());
}

}  // namespace
}  // namespace styled_button
