/*
 * Tests KovaButton as a control model against a FakeHost that records calls, notices and repaints.
 * It covers initial values, what saving writes and what reading restores, and which setters notify
 * which property names and how many repaints they cause. It also checks the style, scheme and
 * color rules, pictures, value by mode, pointers, minimum size, ambient changes, access keys,
 * popup menus, host dialogs and Terminate. The fixture host starts in design mode, and the button
 * paints through a theme that claims every class but draws nothing, so the tests observe model
 * state and host calls rather than pixels.
 */
#include <gtest/gtest.h>

#include "styled_button/control/access_key.h"
#include "styled_button/control/kova_button.h"
#include "styled_button/drawing/theme_engine.h"
#include "styled_button/persistence/bag_text_format.h"
#include "styled_button/persistence/property_bag.h"
#include "support/fake_host.h"

namespace styled_button_test {
namespace {

// A desktop that draws themed: style 13 keeps its value when painted.
class ThemedDesktop : public ThemeEngine {
 public:
  bool IsAppThemed() override { return true; }
  bool HasClass(std::string_view) override { return true; }
  // Returning no region means painting applies no window region from the theme.
  std::optional<WindowRegion> BackgroundRegion(std::string_view, int, int, const Rect&) override {
    return std::nullopt;
  }
  void DrawBackground(RasterSurface&, std::string_view, int, int, const Rect&, const Rect&) override {}
};

// The BackColor that switching to the flat style gives.
constexpr Color kButtonFace = 0xC8D0D4;
constexpr Color kButtonText = 0x102030;  // not black, so a black hover color differs from it
constexpr Color kInfoBack = 0xE1FFFF;

// The fixed table with only the button text overridden, so expectations that fall back to button
// text see kButtonText.
platform::SystemColors TestColors() {
  platform::SystemColors colors = platform::SystemColors::Fixed();
  colors.Set(platform::kColorButtonText, kButtonText);
  return colors;
}

// A one-pixel bitmap of the given ARGB value. The tests compare pictures with ==.
Picture Dot(std::uint32_t argb) { return Picture{PictureKind::Bitmap, 1, 1, {argb}, false}; }

class KovaButtonModel : public ::testing::Test {
 protected:
  // Design mode: ambient_user_mode false.
  KovaButtonModel() { host.ambient_user_mode = false; }

  // A new control, placed by a designer, with the calls so far forgotten.
  KovaButton& NewButton() {
    // InitProperties, then the call log is cleared so that later expectations count only the calls
    // a test makes afterwards.
    button.InitProperties();
    host.ClearCalls();
    return button;
  }

  PropertyBag Saved() const {
    PropertyBag bag;
    button.WriteProperties(bag);
    return bag;
  }

  static std::vector<std::string> Keys(const PropertyBag& bag) {
    std::vector<std::string> keys;
    for (const auto& entry : bag.Entries()) keys.push_back(entry.first);
    return keys;
  }

  platform::SystemColors colors = TestColors();
  ThemedDesktop theme;
  FakeHost host;
  // Members are built in declaration order, so host, theme and colors already exist when the
  // button takes them.
  KovaButton button{host, PaintEngines{nullptr, &theme, &colors}};
};

// The initial caption comes from the ambient display name. The font face is Tahoma at the ambient
// size, and both the font and the enabled flag are pushed to the host surface.
TEST_F(KovaButtonModel, NewControlTakesItsInitialValues) {
  host.ambient_display_name = "Command2";
  KovaButton& b = NewButton();
  EXPECT_EQ(b.ButtonStyle(), StyleThemed);
  EXPECT_EQ(b.ColorScheme(), SchemeBlue);
  EXPECT_FALSE(b.ShowFocusRect());  // the style defaults of style 13
  EXPECT_EQ(b.Caption(), "Command2");
  EXPECT_TRUE(b.Enabled());
  EXPECT_EQ(b.ForeColor(), kButtonText);
  EXPECT_EQ(b.ForeColorHover(), 0);
  EXPECT_EQ(b.TooltipBackColor(), 0);
  EXPECT_EQ(b.MaskColor(), 0xE0E0E0);
  EXPECT_TRUE(b.UseMaskColor());
  EXPECT_EQ(b.PictureOpacity(), 255);
  EXPECT_EQ(b.PictureOpacityOnOver(), 255);
  EXPECT_EQ(b.PictureAlign(), 1);
  EXPECT_EQ(b.CaptionAlign(), 1);
  EXPECT_EQ(b.PictureEffectOnOver(), 0);
  EXPECT_EQ(b.Mode(), ModePush);
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(b.Font().faceName, "Tahoma");
  EXPECT_EQ(b.Font().sizePoints, host.ambient_font.sizePoints);
  EXPECT_EQ(host.surface_font.faceName, "Tahoma");
  EXPECT_TRUE(host.surface_enabled);
  EXPECT_EQ(b.Record().PaintState, StateNormal);
}

TEST_F(KovaButtonModel, SavingANewControlWritesWhatDiffersFromTheWriteDefaults) {
  NewButton();
  // Only values that differ from their write defaults are saved, in the order shown here, because
  // Keys keeps the bag's order. PictureEffectOnOver, CaptionEffects and TooltipBackColor are saved
  // as 0, so their write defaults are not 0.
  const PropertyBag bag = Saved();
  // BackColor: style 13 leaves it unset (0), which is not the button face.
  const std::vector<std::string> expected = {
      "ButtonStyle",         "Font",           "BackColor",       "Caption", "ForeColorHover", "PictureEffectOnOver",
      "PictureEffectOnDown", "CaptionEffects", "TooltipBackColor"};
  EXPECT_EQ(Keys(bag), expected);
  EXPECT_EQ(bag.ReadInt("PictureEffectOnOver", -1), 0);
  EXPECT_EQ(bag.ReadInt("CaptionEffects", -1), 0);
  EXPECT_EQ(bag.ReadInt("TooltipBackColor", -1), 0);
}

TEST_F(KovaButtonModel, CaptionSurvivesSavingAndReadingWhateverItIs) {
  // "kovabutton" must survive as well, although an empty bag reads back as that same caption.
  for (const char* caption : {"kovabutton1", "kovabutton", "Tambah web"}) {
    KovaButton& b = NewButton();
    b.SetCaption(caption);
    FakeHost other;
    KovaButton copy(other, PaintEngines{nullptr, &theme, &colors});
    copy.ReadProperties(Saved());
    EXPECT_EQ(copy.Caption(), caption);
  }
  FakeHost other;
  KovaButton absent(other, PaintEngines{nullptr, &theme, &colors});
  absent.ReadProperties(PropertyBag{});
  EXPECT_EQ(absent.Caption(), "kovabutton");
}

TEST_F(KovaButtonModel, WritingThenReadingGivesTheSameControlBack) {
  KovaButton& b = NewButton();
  b.SetButtonStyle(StyleWarmBands);
  b.SetBackColor(0xFFFFFF);
  b.SetForeColor(static_cast<Color>(0x80000012u));
  b.SetCaption("&Tambah\nweb");
  b.SetFont(FontSpec{"Calibri", 11, 700, true, false, false, 0, 0});
  b.SetMode(ModeCheck);
  b.SetValue(true);
  b.SetPictureNormal(Dot(0xFF0000FF));
  b.SetPictureHot(Dot(0x80FF0000));
  b.SetPictureDown(Dot(0xFF00FF00));
  b.SetMouseIcon(Dot(0xFFFFFFFF));
  b.SetPictureShadow(true);
  b.SetPictureOpacity(7);
  b.SetToolTip("tip");
  b.SetTooltipTitle("title");
  b.SetToolTipIcon(2);
  b.SetToolTipType(1);
  b.SetTooltipBackColor(0x00FF00);
  b.SetRightToLeft(true);
  b.SetDropDownSymbol(6);
  b.SetDropDownSeparator(true);
  b.SetCaptionEffects(4);
  b.SetShowFocusRect(true);
  const PropertyBag bag = Saved();
  // The bag goes through its text form and back, then into a fresh button that writes again. Both
  // text forms must match, so every property set above survives the round trip.
  const ParseResult<PropertyBag> through_text = ParseBagText(FormatBagText(bag));
  ASSERT_TRUE(through_text.ok()) << through_text.error();

  FakeHost other;
  other.ambient_user_mode = false;
  KovaButton copy(other, PaintEngines{nullptr, &theme, &colors});
  copy.ReadProperties(through_text.value());
  PropertyBag again;
  copy.WriteProperties(again);
  EXPECT_EQ(FormatBagText(again), FormatBagText(bag));
  // Setting BackColor on the warm-bands style turned the scheme custom. The mouse icon set the
  // pointer to 99. The caption "&Tambah\nweb" gives the access key "t".
  EXPECT_EQ(copy.ColorScheme(), SchemeCustom);
  EXPECT_EQ(copy.BackColor(), 0xFFFFFF);
  EXPECT_EQ(copy.MousePointer(), 99);
  EXPECT_EQ(other.surface_pointer, 99);
  EXPECT_EQ(other.surface_fore_color, static_cast<Color>(0x80000012u));
  EXPECT_EQ(other.surface_font.faceName, "Calibri");
  EXPECT_EQ(other.access_keys, "t");
}

TEST_F(KovaButtonModel, ReadingStoredPropertiesRunsNoSetterAndKeepsStoredColors) {
  PropertyBag bag;
  // Lower-case keys are still found by the read.
  bag.Write("buttonstyle", std::int32_t{8});
  bag.Write("colorscheme", std::int32_t{3});
  bag.Write("backcolor", std::int32_t{0x123456});
  bag.Write("forecolor", std::int32_t{0x654321});
  bag.Write("caption", std::string("Ha&pus"));
  bag.Write("enabled", false);
  bag.Write("showfocusrect", std::int32_t{1});  // a number stands for a Boolean
  // Reading applies values without running setters. There are no notices, and the stored colors
  // are not replaced by style 8's defaults, which SetButtonStyle would apply. The integer 1 reads
  // as true, the host surface receives the fore color, enabled flag and access key, and the record
  // takes the parent and size from the host.
  button.ReadProperties(bag);
  EXPECT_TRUE(host.Notices().empty());
  EXPECT_EQ(button.BackColor(), 0x123456);
  EXPECT_EQ(button.ForeColor(), 0x654321);
  EXPECT_EQ(button.ColorScheme(), SchemeCustom);
  EXPECT_TRUE(button.ShowFocusRect());
  EXPECT_EQ(host.surface_fore_color, 0x654321);
  EXPECT_FALSE(host.surface_enabled);
  EXPECT_EQ(host.access_keys, "p");
  EXPECT_EQ(button.Record().ParentWindow, host.parent_handle);
  EXPECT_EQ(button.Record().W, 97);
  EXPECT_EQ(button.Record().H, 25);
  EXPECT_GE(host.Repaints(), 1);
}

TEST_F(KovaButtonModel, SettersNotifyByNameAndRepaintWhereTheRuleSays) {
  struct Case {
    const char* what;
    std::function<void(KovaButton&)> set;
    std::vector<std::string> notices;
    int repaints;
  };
  // Mode notifies Value before Mode, and a full font set notifies Font twice with two repaints.
  // Focus rect, pointer, and picture align or mask without a picture do not repaint. MouseIcon
  // notifies HandPointer first. Value on a push button notifies nothing yet still repaints.
  const std::vector<Case> cases = {
      {"Mode", [](KovaButton& b) { b.SetMode(ModeCheck); }, {"Value", "Mode"}, 1},
      {"BackColor", [](KovaButton& b) { b.SetBackColor(0xFF); }, {"BackColor"}, 1},
      {"ButtonStyle", [](KovaButton& b) { b.SetButtonStyle(8); }, {"ButtonStyle"}, 1},
      {"ColorScheme", [](KovaButton& b) { b.SetColorScheme(1); }, {"ColorScheme"}, 1},
      {"Caption", [](KovaButton& b) { b.SetCaption("&Ok"); }, {"Caption"}, 1},
      {"Font",
       [](KovaButton& b) {
         b.SetFont(FontSpec{"Arial", 9, 400});
       },
       {"Font", "Font"},
       2},
      {"Font attribute", [](KovaButton& b) { b.EditFont([](FontSpec& f) { f.weight = 700; }); }, {"Font"}, 1},
      {"ShowFocusRect", [](KovaButton& b) { b.SetShowFocusRect(true); }, {"ShowFocusRect"}, 0},
      {"MousePointer", [](KovaButton& b) { b.SetMousePointer(11); }, {"MousePointer"}, 0},
      {"PictureAlign without picture", [](KovaButton& b) { b.SetPictureAlign(4); }, {"PictureAlign"}, 0},
      {"UseMaskColor without picture", [](KovaButton& b) { b.SetUseMaskColor(false); }, {"UseMaskColor"}, 0},
      {"MouseIcon", [](KovaButton& b) { b.SetMouseIcon(Dot(0xFFFFFFFF)); }, {"HandPointer", "MouseIcon"}, 0},
      {"MouseIcon none", [](KovaButton& b) { b.SetMouseIcon(Picture{}); }, {"MouseIcon"}, 0},
      {"Value on a push button", [](KovaButton& b) { b.SetValue(true); }, {}, 1},
      {"ToolTip", [](KovaButton& b) { b.SetToolTip("x"); }, {"ToolTip"}, 1},
      {"Enabled", [](KovaButton& b) { b.SetEnabled(false); }, {"Enabled"}, 1},
  };
  for (const Case& c : cases) {
    // A fresh host and button per case keep each notice and repaint count separate.
    FakeHost fresh;
    fresh.ambient_user_mode = false;
    KovaButton b(fresh, PaintEngines{nullptr, &theme, &colors});
    b.InitProperties();
    fresh.ClearCalls();
    c.set(b);
    EXPECT_EQ(fresh.Notices(), c.notices) << c.what;
    EXPECT_EQ(fresh.Repaints(), c.repaints) << c.what;
  }
}

TEST_F(KovaButtonModel, BackColorTurnsTheSchemeCustomExceptOnTheFlatStyle) {
  KovaButton& b = NewButton();
  b.SetButtonStyle(StyleFlat);
  // On the flat style, BackColor leaves the scheme alone. On warm bands it makes the scheme custom
  // while notifying only BackColor.
  b.SetBackColor(0x00FF00);
  EXPECT_EQ(b.ColorScheme(), SchemeBlue);
  b.SetButtonStyle(StyleWarmBands);
  host.ClearCalls();
  b.SetBackColor(0x00FF00);
  EXPECT_EQ(b.ColorScheme(), SchemeCustom);
  EXPECT_EQ(host.Notices(), std::vector<std::string>{"BackColor"});
}

TEST_F(KovaButtonModel, ButtonStyleResetsSchemeAndAppliesStyleDefaults) {
  KovaButton& b = NewButton();
  b.SetForeColor(0x0000FF);
  b.SetShowFocusRect(true);
  // From a new button, SoftPanel sets the scheme to silver with its back color. ForeColor returns
  // to button text and the focus rect to off.
  b.SetButtonStyle(StyleSoftPanel);
  EXPECT_EQ(b.ColorScheme(), SchemeSilver);
  EXPECT_EQ(b.BackColor(), 0xE3E3E3);
  EXPECT_EQ(b.ForeColor(), kButtonText);
  EXPECT_FALSE(b.ShowFocusRect());

  b.SetColorScheme(SchemeOlive);
  b.SetForeColor(0x0000FF);
  // The olive scheme is kept, but BackColor and ForeColor are still overwritten.
  b.SetButtonStyle(StyleHalfGloss);  // keeps the scheme, still overwrites the colors
  EXPECT_EQ(b.ColorScheme(), SchemeOlive);
  EXPECT_EQ(b.BackColor(), 0xBAD6D4);
  EXPECT_EQ(b.ForeColor(), kButtonText);

  // The flat style turns PicturePushOnHover on and uses the button face.
  b.SetButtonStyle(StyleFlat);
  EXPECT_TRUE(b.PicturePushOnHover());
  EXPECT_EQ(b.BackColor(), kButtonFace);
}

TEST_F(KovaButtonModel, PicturesFollowTheNormalPicture) {
  KovaButton& b = NewButton();
  // With no normal picture, a hot picture is stored as the normal one and only PictureNormal is
  // notified, without a repaint.
  b.SetPictureHot(Dot(0xFF112233));
  EXPECT_EQ(b.PictureNormal(), Dot(0xFF112233));
  EXPECT_FALSE(b.PictureHot().IsSet());
  EXPECT_EQ(host.Notices(), std::vector<std::string>{"PictureNormal"});
  EXPECT_EQ(host.Repaints(), 0);

  b.SetPictureHot(Dot(0xFF445566));
  b.SetPictureDown(Dot(0xFF778899));
  EXPECT_EQ(b.PictureHot(), Dot(0xFF445566));
  EXPECT_EQ(b.PictureDown(), Dot(0xFF778899));
  host.ClearCalls();
  b.SetPictureAlign(4);
  EXPECT_EQ(host.Repaints(), 1);  // with a picture, the alignment shows at once

  host.ClearCalls();
  // Clearing the normal picture also clears hot and down, notifying each.
  b.SetPictureNormal(Picture{});
  EXPECT_FALSE(b.PictureHot().IsSet());
  EXPECT_FALSE(b.PictureDown().IsSet());
  EXPECT_EQ(host.Notices(), (std::vector<std::string>{"PictureHot", "PictureDown"}));
}

TEST_F(KovaButtonModel, ValueDependsOnTheMode) {
  KovaButton& b = NewButton();
  // In push mode SetValue(true) keeps Value false but still returns the look to normal.
  b.Record().PaintState = StateHot;
  b.SetValue(true);
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(b.Record().PaintState, StateNormal);

  b.SetMode(ModeCheck);
  b.SetValue(true);
  EXPECT_TRUE(b.Value());
  b.SetMode(ModePush);  // the value stays; only the look returns to normal
  EXPECT_TRUE(b.Value());
  EXPECT_EQ(b.Record().PaintState, StateNormal);

  b.SetMode(ModeOption);
  // In option mode SetValue(false) clears the value and resets a down look to normal.
  b.Record().PaintState = StateDown;
  b.SetValue(false);
  EXPECT_FALSE(b.Value());
  EXPECT_EQ(b.Record().PaintState, StateNormal);
}

TEST_F(KovaButtonModel, HandPointerNeedsTheHandCursor) {
  KovaButton& b = NewButton();
  b.SetMousePointer(11);
  // Turning HandPointer on sets the surface pointer to 0 and stores the host's hand cursor in the
  // record.
  b.SetHandPointer(true);
  EXPECT_TRUE(b.HandPointer());
  EXPECT_EQ(host.surface_pointer, 0);
  EXPECT_EQ(b.Record().HandCursor, host.hand_cursor);

  FakeHost no_cursor;
  no_cursor.ambient_user_mode = false;
  // A hand cursor of 0 means there is none: the setter refuses, and so does reading the property
  // from a bag.
  no_cursor.hand_cursor = 0;
  KovaButton without(no_cursor, PaintEngines{nullptr, &theme, &colors});
  without.InitProperties();
  without.SetHandPointer(true);
  EXPECT_FALSE(without.HandPointer());

  PropertyBag bag;
  bag.Write("HandPointer", true);
  FakeHost reading;
  reading.ambient_user_mode = false;
  reading.hand_cursor = 0;
  KovaButton read(reading, PaintEngines{nullptr, &theme, &colors});
  read.ReadProperties(bag);
  EXPECT_FALSE(read.HandPointer());
}

TEST_F(KovaButtonModel, MouseIconIsKeptEvenWhenTheSurfaceRefusesIt) {
  KovaButton& b = NewButton();
  b.SetHandPointer(true);
  host.accept_mouse_icon = false;
  // A refused icon still turns HandPointer off and sets MousePointer to 99. Clearing the icon
  // returns MousePointer to 0.
  b.SetMouseIcon(Dot(0xFFFFFFFF));
  EXPECT_FALSE(b.HandPointer());
  EXPECT_EQ(b.MousePointer(), 99);
  b.SetMouseIcon(Picture{});
  EXPECT_EQ(b.MousePointer(), 0);
}

TEST_F(KovaButtonModel, ResizeKeepsAtLeast220Twips) {
  // Each side is raised to 220 twips when it is smaller, and 1455 is kept. CallsStartingWith
  // returns the rest after the prefix, so substr(12) drops "SetSizeTwips" and keeps the leading
  // space.
  const std::vector<std::tuple<int, int, std::string>> cases = {
      {100, 100, "SetSizeTwips 220 220"},
      {1455, 100, "SetSizeTwips 1455 220"},
      {219, 375, "SetSizeTwips 220 375"},
  };
  for (const auto& [w, h, call] : cases) {
    host.width_twips = w;
    host.height_twips = h;
    host.ClearCalls();
    button.OnResize();
    EXPECT_EQ(host.CallsStartingWith("SetSizeTwips"), std::vector<std::string>{call.substr(12)}) << w << "x" << h;
    EXPECT_GE(host.Repaints(), 1);
  }
  host.width_twips = 220;
  host.height_twips = 220;
  host.ClearCalls();
  button.OnResize();
  // At exactly 220 x 220 nothing is resized.
  EXPECT_TRUE(host.CallsStartingWith("SetSizeTwips").empty());
}

TEST_F(KovaButtonModel, AmbientChangesRefreshTheDefaultFlagAndRepaintOnlyForTwoNames) {
  NewButton();
  // Every ambient change re-reads DisplayAsDefault. A repaint follows only for "DisplayAsDefault"
  // and "BackColor", matched with their case, so "backcolor" repaints nothing.
  const std::vector<std::tuple<std::string, bool, int>> cases = {
      {"DisplayAsDefault", true, 1},
      {"BackColor", false, 1},
      {"backcolor", true, 0},
      {"Font", false, 0},
  };
  for (const auto& [name, as_default, repaints] : cases) {
    host.ambient_display_as_default = as_default;
    host.ClearCalls();
    button.OnAmbientChanged(name);
    EXPECT_EQ(button.Record().DefaultButton, as_default) << name;
    EXPECT_EQ(host.Repaints(), repaints) << name;
  }
}

TEST(AccessKey, CaptionExamples) {
  // "&&" stands for a literal ampersand and a trailing "&" gives no key. The letter after a single
  // "&" comes back in lower case, and a two-byte UTF-8 letter comes back whole and unchanged. Each
  // case, including "A&&B&&C&D" giving no key, fixes the reading.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"&File", "f"},
      {"Save && Exit", ""},
      {"&&Save &Now", "n"},
      {"A&&B&&C&D", ""},
      {"Exit&", ""},
      {"&", ""},
      {"", ""},
      {"E&xit", "x"},
      {"&&&X", "x"},
      {"a&&", ""},
      {"&\xC3\x84pfel", "\xC3\x84"},
  };
  for (const auto& [caption, key] : cases) EXPECT_EQ(AccessKeyOf(caption), key) << caption;
}

TEST_F(KovaButtonModel, CaptionSetsTheSurfaceAccessKeys) {
  KovaButton& b = NewButton();
  // Each caption change pushes its access key to the host, and a caption with no "&" clears it.
  b.SetCaption("&Tambah");
  EXPECT_EQ(host.access_keys, "t");
  b.SetCaption("Tambah");
  EXPECT_EQ(host.access_keys, "");
}

TEST_F(KovaButtonModel, PopupMenuTakesOnlyAMenu) {
  KovaButton& b = NewButton();
  b.SetPopupMenu({HostObjectKind::Menu, 7}, 3, 8, {HostObjectKind::MenuItem, 9});
  const std::vector<HostObject> ignored = {{}, {HostObjectKind::Other, 5}, {HostObjectKind::MenuItem, 6}};
  // Only an object of kind Menu is attached. A null object, Other and MenuItem are ignored and
  // leave the earlier menu, alignment, flags and default item in place.
  for (const HostObject& other : ignored) b.SetPopupMenu(other, 1, 32, {});
  EXPECT_TRUE(b.Record().MenuAttached);
  EXPECT_EQ(b.Record().AttachedMenu, 7u);
  EXPECT_EQ(b.Record().MenuAlign, 3);
  EXPECT_EQ(b.Record().MenuFlags, 8);
  EXPECT_EQ(b.Record().DefaultMenuItem, 9u);

  b.Record().MenuNoReopen = true;
  // Unset clears the attachment, the no-reopen flag, the menu and the default item.
  b.UnsetPopupMenu();
  EXPECT_FALSE(b.Record().MenuAttached);
  EXPECT_FALSE(b.Record().MenuNoReopen);
  EXPECT_EQ(b.Record().AttachedMenu, 0u);
  EXPECT_EQ(b.Record().DefaultMenuItem, 0u);
}

TEST_F(KovaButtonModel, AboutAndOpenWebsiteGoThroughTheHost) {
  KovaButton& b = NewButton();
  b.About();
  b.OpenWebsite("https://example.org/");
  // About sends exactly one ShowMessageBox call to the host. OpenWebsite passes its URL to OpenUrl
  // unchanged.
  ASSERT_EQ(host.CallsStartingWith("ShowMessageBox ").size(), 1u);
  const std::string box = host.CallsStartingWith("ShowMessageBox ")[0];
  EXPECT_TRUE(box.starts_with("About|KovaButton v 1.02\n")) << box;
  EXPECT_TRUE(box.ends_with("|64")) << box;
  EXPECT_EQ(host.CallsStartingWith("OpenUrl "), std::vector<std::string>{"https://example.org/"});
}

TEST_F(KovaButtonModel, TerminateDetachesTheMenuOnce) {
  KovaButton& b = NewButton();
  b.SetPopupMenu({HostObjectKind::Menu, 7}, 0, 0, {});
  b.Terminate();
  EXPECT_FALSE(b.Record().MenuAttached);
  b.SetPopupMenu({HostObjectKind::Menu, 7}, 0, 0, {});
  // Terminate detaches only on its first call, so a menu attached after it stays attached.
  b.Terminate();  // a second call changes nothing
  EXPECT_TRUE(b.Record().MenuAttached);
}

}  // namespace
}  // namespace styled_button_test
