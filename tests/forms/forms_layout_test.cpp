// Stored layouts: the JSON reader's checks, access keys, and the four
// compiled-in layouts of the programs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "forms/button_bag.h"
#include "forms/layout_json.h"
#include "forms/layout_rules.h"

namespace forms {
namespace {

// The red byte is the lowest: 33023 is 0x0080FF, giving red 255, green 128, blue 0; 16765357 is
// 0xFFD1AD, giving 173, 209, 255.
TEST(ColorRef, RedIsTheLowByte) {
  EXPECT_EQ(RgbFromColorRef(33023), (Rgb{255, 128, 0}));
  EXPECT_EQ(RgbFromColorRef(16765357), (Rgb{173, 209, 255}));
}

// Builds a layout that is valid apart from its controls; extra lands after the fixed window keys
// and before "controls", so a case can add a key or give one a second time.
std::string Window(const std::string& controls, const std::string& extra = "") {
  return std::string(R"({"window":"W","caption":"C","backColor":1,"border":"fixedSingle",
            "titleBarButtons":{"close":true},"clientWidth":150,"clientHeight":150,
            "startUpPosition":2)") +
         extra + R"(,"controls":[)" + controls + "]}";
}

// Each text must yield no layout and an error containing its fragment; 1e400 lies beyond the range
// of a double.
TEST(LayoutJson, RefusesWhatWouldSilentlyFallBackToDefaults) {
  const std::string box = R"({"name":"T","kind":"textbox","left":0,"top":0,"width":30,"height":30})";
  const struct {
    std::string json;
    const char* error_part;
  } cases[] = {
      {"{", "not a layout"},
      {"{\"window\":1} x", "not a layout"},
      {Window(box, R"(,"clientWidth":1e400)"), "not a layout"},
      {"[]", "no object"},
      // Read as the end of the text, the NUL would let the garbage after it pass.
      {Window(box) + std::string("\0garbage", 8), "not a layout: a NUL byte"},
      {std::string("{\"window\"\0:1}", 14), "not a layout: a NUL byte"},
      {Window(R"({"name":"T","index":null,"kind":"textbox","left":0,"top":0,"width":30,"height":30})"),
       "\"index\" must be a whole number"},
      {Window(box, R"(,"showInTaskbar":null)"), "must be true or false"},
      {Window(box, R"(,"icon":"a.png")"), "must list the icon's pictures"},
      {Window(R"({"name":"T","kind":"textbx","left":0,"top":0,"width":30,"height":30})"), "unknown kind"},
      {Window(R"({"name":"T","kind":"textbox","lft":0,"top":0,"width":30,"height":30})"), "unknown key \"lft\""},
      {Window(R"({"name":"T","kind":"textbox","left":0.5,"top":0,"width":30,"height":30})"), "whole number"},
      {Window(R"({"name":"T","kind":"textbox","left":0,"top":0,"width":0,"height":30})"), "has no size"},
      {Window(box + "," + box), "appears twice"},
      {Window(box, R"(,"focus":"X")"), "not on the window"},
      {Window(R"({"name":"L","kind":"label","left":0,"top":0,"width":30,"height":30})", R"(,"focus":"L")"),
       "cannot take the focus"},
      {Window(R"({"name":"B","kind":"kovabutton","left":0,"top":0,"width":30,"height":30,
                  "properties":{"ButtonStyle":8}})"),
       "not in lower case"},
      {Window(R"({"name":"T","kind":"textbox","left":0,"top":0,"width":30,"height":30,
                  "properties":{"caption":"x"}})"),
       "no button"},
      {Window(box, R"(,"border":"sizable")"), "unknown border"},
  };
  for (const auto& c : cases) {
    const LayoutResult result = ParseLayout(c.json);
    EXPECT_FALSE(result.layout.has_value()) << c.json;
    // Only a fragment is matched, and the whole error is printed when it is absent.
    EXPECT_NE(result.error.find(c.error_part), std::string::npos) << result.error;
  }
}

// Control characters stored raw inside a JSON string are taken as they stand rather than refused.
TEST(LayoutJson, ReadsControlCharactersStandingRawInTexts) {
  const struct {
    std::string raw, read;
  } cases[] = {
      {"A\tB", "A\tB"},
      {"two\r\nlines", "two\r\nlines"},
      {std::string("\0", 1), std::string("\0", 1)},
      {"\\\\\x1f\\\"", "\\\x1f\""},  // after an escaped backslash, before an escaped quote
  };
  for (const auto& c : cases) {
    const LayoutResult result = ParseLayout(
        Window(R"({"name":"T","kind":"textbox","left":0,"top":0,"width":30,"height":30,"text":")" + c.raw + R"("})"));
    ASSERT_TRUE(result.layout) << result.error;
    EXPECT_EQ(result.layout->controls.at(0).text, c.read);
  }
  // Offsets of syntax errors count the bytes of the text as stored.
  const LayoutResult broken = ParseLayout("{\"a\tb\":}");
  // The text is eight bytes with the tab counted as one, so offset 8 is its end.
  EXPECT_NE(broken.error.find("at offset 8"), std::string::npos) << broken.error;
}

// Property keys are stored in lower case in the JSON yet are read from the bag by their
// capitalised names.
TEST(LayoutJson, ReadsButtonPropertiesIntoTheControlsBag) {
  const LayoutResult result = ParseLayout(Window(
      R"({"name":"B","kind":"kovabutton","left":0,"top":0,"width":30,"height":30,
          "properties":{"buttonstyle":8,"caption":"Ok","usemaskcolor":false,
                        "font":{"name":"Tahoma","size":8.25,"weight":400}}})"));
  ASSERT_TRUE(result.layout) << result.error;
  const styled_button::PropertyBag bag = BagOf(result.layout->controls.at(0));
  EXPECT_EQ(bag.ReadInt("ButtonStyle", 1), 8);
  EXPECT_EQ(bag.ReadString("Caption", "kovabutton"), "Ok");
  EXPECT_FALSE(bag.ReadBool("UseMaskColor", true));
  const styled_button::FontSpec font = bag.ReadFont("Font", {});
  EXPECT_EQ(font.faceName, "Tahoma");
  EXPECT_DOUBLE_EQ(font.sizePoints, 8.25);
  EXPECT_EQ(font.weight, 400);
  // The second argument is the default returned for a key the layout does not store, here -7 for
  // ColorScheme.
  EXPECT_EQ(bag.ReadInt("ColorScheme", -7), -7);
}

TEST(AccessKeys, MoveTheFocusToTheNextControlThatCanTakeIt) {
  WindowLayout layout;
  auto add = [&](ControlKind kind, bool visible = true) {
    ControlLayout control;
    control.kind = kind;
    control.visible = visible;
    layout.controls.push_back(control);
  };
  add(ControlKind::kLabel);
  add(ControlKind::kLabel);
  add(ControlKind::kTextBox, false);
  add(ControlKind::kTextBox);
  add(ControlKind::kLabel);
  // From index 0 the search passes the label at 1 and the hidden text box at 2 and stops at the
  // visible text box at 3.
  EXPECT_EQ(AccessKeyTarget(layout, 0), 3u);
  // Nothing after index 4 can take the focus, and the search does not wrap around to the start.
  EXPECT_EQ(AccessKeyTarget(layout, 4), std::nullopt);
}

TEST(CheckControls, NamesTheFirstControlMissingOrOfAnotherKind) {
  WindowLayout layout;
  layout.name = "frmPassword";
  ControlLayout box;
  box.name = "txtpwd";
  layout.controls.push_back(box);
  const struct {
    std::vector<RequiredControl> required;
    std::string error;
  } cases[] = {
      {{}, ""},
      {{{"txtpwd", ControlKind::kTextBox}}, ""},
      {{{"txtpwd", ControlKind::kTextBox}, {"cmdOK", ControlKind::kKovaButton}},
       "frmPassword: the layout has no button cmdOK"},
      {{{"txtpwd", ControlKind::kCheckBox}}, "frmPassword: the layout has no check box txtpwd"},
  };
  // An empty required list gives "", and a control of the wrong kind is reported by the kind that
  // was wanted.
  for (const auto& c : cases) EXPECT_EQ(CheckControls(layout, c.required), c.error);
}

TEST(StartUpCorner, CentresOnTheOwnerWhenAskedAndItHasOneElseOnTheScreen) {
  const ScreenRect screen{0, 0, 800, 600};
  const ScreenRect owner{100, 50, 300, 100};
  const struct {
    StartUpPosition position;
    std::optional<ScreenRect> owner;
    std::optional<ScreenPoint> corner;
  } cases[] = {
      {StartUpPosition::kCenterOwner, owner, ScreenPoint{200, 75}},
      {StartUpPosition::kCenterOwner, std::nullopt, ScreenPoint{350, 275}},
      {StartUpPosition::kCenterScreen, owner, ScreenPoint{350, 275}},
      {StartUpPosition::kManual, owner, std::nullopt},
  };
  for (const auto& c : cases) {
    // For a 100 by 50 window on owner {100, 50, 300, 100} the corner is (100 + 100, 50 + 25) =
    // (200, 75); on the 800 by 600 screen it is (350, 275); a manual position gives no corner.
    EXPECT_EQ(StartUpCorner(c.position, 100, 50, c.owner, screen), c.corner) << static_cast<int>(c.position);
  }
}

// The programs' layouts as they are compiled in: the files themselves.
TEST(StoredLayouts, AllLoadAndCancelOfThePasswordDialogStoresNoColorScheme) {
  const char* root = std::getenv("OSTREL_SOURCE_DIR");
  // Without OSTREL_SOURCE_DIR the test fails rather than skips.
  ASSERT_NE(root, nullptr);
  const char* files[] = {"site_filter/layouts/Form1.json", "folder_lock/layouts/frmMain.json",
                         "folder_lock/layouts/frmPassword.json", "folder_lock/layouts/frmUnlock.json"};
  for (const char* file : files) {
    std::ifstream in(std::string(root) + "/" + file, std::ios::binary);
    ASSERT_TRUE(in) << file;
    std::ostringstream text;
    text << in.rdbuf();
    const LayoutResult result = ParseLayout(text.str());
    ASSERT_TRUE(result.layout) << result.error;
    for (const ControlLayout& control : result.layout->controls) {
      if (control.kind != ControlKind::kKovaButton) continue;
      const styled_button::PropertyBag bag = BagOf(control);
      const bool unstored_scheme = result.layout->name == "frmPassword" && control.name == "cmdCancel";
      // Comparing two bools checks both ways: every other button must store ColorScheme, and the
      // password dialog's cmdCancel must not.
      EXPECT_EQ(bag.Find("ColorScheme") == nullptr, unstored_scheme) << file << " " << control.name;
      // The default of 1 makes a button without a stored ButtonStyle fail too.
      EXPECT_EQ(bag.ReadInt("ButtonStyle", 1), 8) << file << " " << control.name;
    }
  }
}

}  // namespace
}  // namespace forms
