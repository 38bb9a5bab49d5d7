/*
 * Holds one StyleRow per ButtonStyle, giving its painter and the facts other code reads: the
 * starting scheme, default back colors, corner size, focus and sinking flags, and whether the
 * theme draws it. Rows use designated initializers, so a field left out keeps the StyleRow member
 * default. Compile-time checks tie each row to its index. StyleRowOf turns an index into a row and
 * gives a row with no painter for anything out of range.
 */
#include "styled_button/painters/style_table.h"

#include <array>

#include "styled_button/painters/painters.h"

namespace styled_button {
namespace {

// This is the back color for styles that take the system button face in every scheme; the
// per-scheme entries stay at their defaults.
constexpr StyleBackColors kButtonFace{.buttonFace = true};

// These are the per-scheme back colors for blue, olive and silver; SchemeCustom has no entry.
// ApplyStyleDefaults reads a two-value entry such as {0xD4D4D4, 0.06f} as ShiftChannels(0xD4D4D4,
// 0.06f).
constexpr StyleBackColors SchemeColors(SchemeColor blue, SchemeColor olive, SchemeColor silver) {
  return {.blue = blue, .olive = olive, .silver = silver};
}

// Indexed by ButtonStyle.
constexpr auto kStyles = std::to_array<StyleRow>({
    {.style = StyleRaised,
     .name = "raised",
     .painter = PaintRaised,
     .startScheme = SchemeBlue,
     .back = kButtonFace,
     .showFocusRect = true,
     .contentSinksWhenDown = true,
     .symbolSinksFurther = true,
     .ownCheckedLook = true,
     .marksFocus = true},
    {.style = StyleThinRaised,
     .name = "thin raised",
     .painter = PaintThinRaised,
     .startScheme = SchemeBlue,
     .back = kButtonFace,
     .showFocusRect = true,
     .contentSinksWhenDown = true,
     .symbolSinksFurther = true,
     .marksFocus = true},
    {.style = StyleSchemeFramed,
     .name = "scheme framed",
     .painter = PaintSchemeFramed,
     .startScheme = SchemeBlue,
     .back = SchemeColors({0xE7EBEC}, {0xDBEEF3}, {0xFCF1F0}),
     .corner = 3,
     .marksFocus = true},
    {.style = StyleSoftPanel,
     .name = "soft panel",
     .painter = PaintSoftPanel,
     .startScheme = SchemeSilver,
     .back = SchemeColors({0xFDECE0}, {0xDEEDE8}, {0xD4D4D4, 0.06f}),
     .corner = 3,
     .marksFocus = true},
    {.style = StyleFlat,
     .name = "flat",
     .painter = PaintFlat,
     .startScheme = SchemeBlue,
     .back = kButtonFace,
     .picturePushOnHover = true,
     .ownBackColorMeansCustom = false},
    {.style = StyleHalfGloss,
     .name = "half gloss",
     .painter = PaintHalfGloss,
     .back = SchemeColors({0xFCE1CA}, {0xBAD6D4}, {0xBA9EA0, 0.15f}),
     .cornerPixelShowsShape = false,
     .contentSinksWhenDown = true},
    {.style = StyleGreyLines,
     .name = "grey lines",
     .painter = PaintGreyLines,
     .startScheme = SchemeBlue,
     .back = kButtonFace,
     .corner = 4,
     .contentSinksWhenDown = true,
     .symbolSinksFurther = true,
     .ownCheckedLook = true},
    {.style = StyleHoverPanel,
     .name = "hover panel",
     .painter = PaintHoverPanel,
     .startScheme = SchemeBlue,
     .back = kButtonFace,
     .corner = 3,
     .contentSinksWhenDown = true,
     .symbolSinksFurther = true},
    {.style = StyleWarmBands,
     .name = "warm bands",
     .painter = PaintWarmBands,
     .startScheme = SchemeBlue,
     .back = SchemeColors({0xFFD1AD}, {0xBAD6D4}, {0xE3DFE0})},
    {.style = StyleTopFade,
     .name = "top fade",
     .painter = PaintTopFade,
     .startScheme = SchemeSilver,
     .back = SchemeColors({0xFFD1AD}, {0xBAD6D4}, {0xE1D6D5}),
     .showFocusRect = true,
     .corner = 3,
     .marksFocus = true},
    {.style = StyleTopHighlight,
     .name = "top highlight",
     .painter = PaintTopHighlight,
     .startScheme = SchemeBlue,
     .back = SchemeColors({0xFFD1AD}, {0xBAD6D4}, {0xE3DFE0}),
     .corner = 4,
     .contentSinksWhenDown = true},
    {.style = StyleHoverRaised,
     .name = "hover raised",
     .painter = PaintHoverRaised,
     .back = kButtonFace,
     .contentSinksWhenDown = true,
     .symbolSinksFurther = true},
    {.style = StyleHoverThin,
     .name = "hover thin",
     .painter = PaintHoverThin,
     .back = kButtonFace,
     .contentSinksWhenDown = true,
     .symbolSinksFurther = true},
    {.style = StyleThemed,
     .name = "themed",
     .painter = PaintThemed,
     .cornerPixelShowsShape = false,
     .captionInset = 4,
     .drawnByTheme = true},
});

// Adding a ButtonStyle value without a row here, or adding a row too many, stops the build.
static_assert(kStyles.size() == static_cast<std::size_t>(kStyleCount), "every ButtonStyle needs one row");
// This is evaluated at compile time. StyleRowOf indexes by the style number directly, so a row out
// of order would be handed out for the wrong style. A missing name or painter also fails the
// check.
static_assert(
    [] {
      for (int style = 0; style < kStyleCount; ++style) {
        const StyleRow& row = kStyles[static_cast<std::size_t>(style)];
        if (row.style != style || row.name == nullptr || row.painter == nullptr) return false;
      }
      return true;
    }(),
    "each row stands at its own style, with a name and a painter");

// What a style beyond the table is: nothing painted, nothing changed.
constexpr StyleRow kNoStyle{.style = static_cast<ButtonStyleValue>(-1), .name = "", .painter = nullptr};

}  // namespace

// Any scheme other than the three listed, SchemeCustom included, yields no color, and
// ApplyStyleDefaults then keeps the record's BackColor.
std::optional<SchemeColor> StyleBackColors::ForScheme(int scheme) const {
  switch (scheme) {
    case SchemeBlue: return blue;
    case SchemeOlive: return olive;
    case SchemeSilver: return silver;
    default: return std::nullopt;
  }
}

// Returns a reference to static storage. A style outside 0 to kStyleCount - 1 gets kNoStyle, whose
// null painter makes RepaintFace stop after clearing the surface.
const StyleRow& StyleRowOf(int style) {
  if (style < 0 || style >= kStyleCount) return kNoStyle;
  return kStyles[static_cast<std::size_t>(style)];
}

}  // namespace styled_button
