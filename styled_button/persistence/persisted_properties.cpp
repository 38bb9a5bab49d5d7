/*
 * Holds the stored-key table: one row per persisted property, with its key, its PersistKind, a
 * default rule, literal defaults for reading and for writing, a getter that takes the value from a
 * KovaButton and a setter that puts it into a ButtonRecord. FindPersistedProperty looks rows up by
 * key. ReadDefault, WriteDefault and OmittedOnWrite work out defaults from a row and a
 * DefaultsContext, which supplies the ambient font and the system colors. OmittedOnWrite leaves a
 * value out only when reading it back would restore it.
 */
#include "styled_button/persistence/persisted_properties.h"

#include <algorithm>

#include "styled_button/control/kova_button.h"

namespace styled_button {

namespace {

using K = PersistKind;
using R = DefaultRule;

// Lets setters read a whole number from either numeric alternative: true gives 1 and false 0. Any
// other type gives 0, so a value of the wrong type resets the field instead of throwing.
std::int32_t AsInt(const BagValue& v) {
  if (const auto* i = std::get_if<std::int32_t>(&v)) return *i;
  if (const auto* b = std::get_if<bool>(&v)) return *b ? 1 : 0;
  return 0;
}
// Any nonzero number, or a stored true, reads as true.
bool AsBool(const BagValue& v) { return AsInt(v) != 0; }
// Any alternative other than text gives an empty string.
std::string AsText(const BagValue& v) {
  const auto* s = std::get_if<std::string>(&v);
  return s == nullptr ? std::string() : *s;
}
// Any alternative other than a picture gives an unset Picture.
Picture AsPicture(const BagValue& v) {
  const auto* p = std::get_if<Picture>(&v);
  return p == nullptr ? Picture{} : *p;
}
// Keeps only the low 8 bits, so 300 becomes 44.
std::uint8_t AsByte(const BagValue& v) { return static_cast<std::uint8_t>(AsInt(v)); }

// clang-format off
const PersistedProperty kTable[] = {
  {"ButtonStyle", K::Int, R::Literal, 1, 1, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.ButtonStyle(); },
   [](ButtonRecord& r, const BagValue& v) { r.ButtonStyle = AsInt(v); }},
  {"ShowFocusRect", K::Bool, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.ShowFocusRect(); },
   [](ButtonRecord& r, const BagValue& v) { r.ShowFocusRect = AsBool(v); }},
  {"Enabled", K::Bool, R::Literal, 1, 1, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.Enabled(); },
   [](ButtonRecord& r, const BagValue& v) { r.Enabled = AsBool(v); }},
  {"Font", K::Font, R::AmbientFont, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.Font(); },
   [](ButtonRecord& r, const BagValue& v) {
     // Unlike the other setters, a value that is not a font leaves the record's font as it was.
     if (const auto* f = std::get_if<FontSpec>(&v)) r.Font = *f;
   }},
  {"BackColor", K::Color, R::SystemButtonFace, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.BackColor(); },
   [](ButtonRecord& r, const BagValue& v) { r.BackColor = AsInt(v); }},
  {"Caption", K::String, R::Literal, 0, 0, "kovabutton", "kovabutton1", false,
   [](const KovaButton& b) -> BagValue { return b.Caption(); },
   [](ButtonRecord& r, const BagValue& v) { r.Caption = AsText(v); }},
  {"ForeColor", K::Color, R::SystemButtonText, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.ForeColor(); },
   [](ButtonRecord& r, const BagValue& v) { r.ForeColor = AsInt(v); }},
  {"ForeColorHover", K::Color, R::SystemButtonText, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.ForeColorHover(); },
   [](ButtonRecord& r, const BagValue& v) { r.ForeColorHover = AsInt(v); }},
  {"Mode", K::Int, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.Mode(); },
   [](ButtonRecord& r, const BagValue& v) { r.Mode = AsInt(v); }},
  {"Value", K::Bool, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.Value(); },
   [](ButtonRecord& r, const BagValue& v) { r.Value = AsBool(v); }},
  {"MousePointer", K::Int16, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.MousePointer(); },
   [](ButtonRecord& r, const BagValue& v) { r.MousePointer = static_cast<std::int16_t>(AsInt(v)); }},
  {"HandPointer", K::Bool, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.HandPointer(); },
   [](ButtonRecord& r, const BagValue& v) { r.HandPointer = AsBool(v); }},
  {"MouseIcon", K::Picture, R::NoPicture, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.MouseIcon(); },
   [](ButtonRecord& r, const BagValue& v) { r.MouseIcon = AsPicture(v); }},
  {"PictureNormal", K::Picture, R::NoPicture, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PictureNormal(); },
   [](ButtonRecord& r, const BagValue& v) { r.PictureNormal = AsPicture(v); }},
  {"PictureHot", K::Picture, R::NoPicture, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PictureHot(); },
   [](ButtonRecord& r, const BagValue& v) { r.PictureHot = AsPicture(v); }},
  {"PictureDown", K::Picture, R::NoPicture, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PictureDown(); },
   [](ButtonRecord& r, const BagValue& v) { r.PictureDown = AsPicture(v); }},
  {"PictureAlign", K::Int, R::Literal, 1, 1, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PictureAlign(); },
   [](ButtonRecord& r, const BagValue& v) { r.PictureAlign = AsInt(v); }},
  {"PictureEffectOnOver", K::Int, R::Literal, 1, 1, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PictureEffectOnOver(); },
   [](ButtonRecord& r, const BagValue& v) { r.PictureEffectOnOver = AsInt(v); }},
  {"PictureEffectOnDown", K::Int, R::Literal, 2, 2, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PictureEffectOnDown(); },
   [](ButtonRecord& r, const BagValue& v) { r.PictureEffectOnDown = AsInt(v); }},
  {"PicturePushOnHover", K::Bool, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PicturePushOnHover(); },
   [](ButtonRecord& r, const BagValue& v) { r.PicturePushOnHover = AsBool(v); }},
  {"PictureShadow", K::Bool, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.PictureShadow(); },
   [](ButtonRecord& r, const BagValue& v) { r.PictureShadow = AsBool(v); }},
  {"PictureOpacity", K::Byte, R::Literal, 255, 255, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return std::int32_t{b.PictureOpacity()}; },
   [](ButtonRecord& r, const BagValue& v) { r.PictureOpacity = AsByte(v); }},
  {"PictureOpacityOnOver", K::Byte, R::Literal, 255, 255, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return std::int32_t{b.PictureOpacityOnOver()}; },
   [](ButtonRecord& r, const BagValue& v) { r.PictureOpacityOnOver = AsByte(v); }},
  {"DisabledPictureMode", K::Int, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.DisabledPictureMode(); },
   [](ButtonRecord& r, const BagValue& v) { r.DisabledPictureMode = AsInt(v); }},
  {"CaptionEffects", K::Int, R::Literal, 0, 0, {}, {}, true,
   [](const KovaButton& b) -> BagValue { return b.CaptionEffects(); },
   [](ButtonRecord& r, const BagValue& v) { r.CaptionEffects = AsInt(v); }},
  {"UseMaskColor", K::Bool, R::Literal, 1, 1, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.UseMaskColor(); },
   [](ButtonRecord& r, const BagValue& v) { r.UseMaskColor = AsBool(v); }},
  {"MaskColor", K::Color, R::Literal, 0xE0E0E0, 0xE0E0E0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.MaskColor(); },
   [](ButtonRecord& r, const BagValue& v) { r.MaskColor = AsInt(v); }},
  {"CaptionAlign", K::Int, R::Literal, 1, 1, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.CaptionAlign(); },
   [](ButtonRecord& r, const BagValue& v) { r.CaptionAlign = AsInt(v); }},
  {"ToolTip", K::String, R::Literal, 0, 0, "", "", false,
   [](const KovaButton& b) -> BagValue { return b.ToolTip(); },
   [](ButtonRecord& r, const BagValue& v) { r.ToolTip = AsText(v); }},
  {"TooltipType", K::Int, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.ToolTipType(); },
   [](ButtonRecord& r, const BagValue& v) { r.ToolTipType = AsInt(v); }},
  {"TooltipIcon", K::Int, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.ToolTipIcon(); },
   [](ButtonRecord& r, const BagValue& v) { r.ToolTipIcon = AsInt(v); }},
  {"TooltipTitle", K::String, R::Literal, 0, 0, "", "", false,
   [](const KovaButton& b) -> BagValue { return b.TooltipTitle(); },
   [](ButtonRecord& r, const BagValue& v) { r.TooltipTitle = AsText(v); }},
  {"TooltipBackColor", K::Color, R::SystemTooltipBack, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.TooltipBackColor(); },
   [](ButtonRecord& r, const BagValue& v) { r.TooltipBackColor = AsInt(v); }},
  {"RightToLeft", K::Bool, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.RightToLeft(); },
   [](ButtonRecord& r, const BagValue& v) { r.RightToLeft = AsBool(v); }},
  {"DropDownSymbol", K::Int, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.DropDownSymbol(); },
   [](ButtonRecord& r, const BagValue& v) { r.DropDownSymbol = AsInt(v); }},
  {"DropDownSeparator", K::Bool, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.DropDownSeparator(); },
   [](ButtonRecord& r, const BagValue& v) { r.DropDownSeparator = AsBool(v); }},
  {"ColorScheme", K::Int, R::Literal, 0, 0, {}, {}, false,
   [](const KovaButton& b) -> BagValue { return b.ColorScheme(); },
   [](ButtonRecord& r, const BagValue& v) { r.ColorScheme = AsInt(v); }},
};
// clang-format on

BagValue SystemRgb(const DefaultsContext& ctx, int index) {
  // An index the color source does not know gives 0.
  return static_cast<std::int32_t>(ctx.colors.ByIndex(index).value_or(0));
}

// Bool rows take any nonzero number as true and String rows take the text; every other kind takes
// the number as it is, such as MaskColor's 0xE0E0E0.
BagValue LiteralDefault(const PersistedProperty& p, std::int32_t number, std::string_view text) {
  switch (p.kind) {
    case K::Bool: return number != 0;
    case K::String: return std::string(text);
    default: return number;
  }
}

// Rules other than Literal give the same default for reading and for writing, taken from the
// context at the time of the call; only Literal rows choose between the write pair and the read
// pair.
BagValue RuleDefault(const PersistedProperty& p, const DefaultsContext& ctx, bool for_write) {
  switch (p.rule) {
    case R::AmbientFont: return ctx.ambient_font;
    case R::SystemButtonFace: return SystemRgb(ctx, platform::kColorButtonFace);
    case R::SystemButtonText: return SystemRgb(ctx, platform::kColorButtonText);
    case R::SystemTooltipBack: return SystemRgb(ctx, platform::kColorInfoBack);
    case R::NoPicture: return Picture{};
    // Breaks out to the literal choice below the switch.
    case R::Literal: break;
  }
  return for_write ? LiteralDefault(p, p.write_number, p.write_text) : LiteralDefault(p, p.read_number, p.read_text);
}

}  // namespace

// The whole table, in the order the rows are declared.
std::span<const PersistedProperty> PersistedProperties() { return kTable; }

const PersistedProperty* FindPersistedProperty(std::string_view key) {
  // A linear search with KeysEqual that returns the first matching row, or nullptr when no row
  // matches.
  const auto it = std::ranges::find_if(kTable, [&](const PersistedProperty& p) { return KeysEqual(p.key, key); });
  return it == std::end(kTable) ? nullptr : &*it;
}

bool StoredFits(const PersistedProperty& p, const BagValue& stored) {
  // bool and whole numbers are interchangeable for every numeric kind, so a stored int32 1 fits
  // Enabled. Text, fonts and pictures must hold their own alternative.
  const bool number = std::holds_alternative<bool>(stored) || std::holds_alternative<std::int32_t>(stored);
  switch (p.kind) {
    case PersistKind::String: return std::holds_alternative<std::string>(stored);
    case PersistKind::Font: return std::holds_alternative<FontSpec>(stored);
    case PersistKind::Picture: return std::holds_alternative<Picture>(stored);
    default: return number;
  }
}

// The value a reader takes when the key is missing.
BagValue ReadDefault(const PersistedProperty& p, const DefaultsContext& ctx) { return RuleDefault(p, ctx, false); }

std::optional<BagValue> WriteDefault(const PersistedProperty& p, const DefaultsContext& ctx) {
  // A row flagged always_written has no write default, so OmittedOnWrite never leaves it out.
  if (p.always_written) return std::nullopt;
  return RuleDefault(p, ctx, true);
}

bool OmittedOnWrite(const PersistedProperty& p, const BagValue& value, const DefaultsContext& ctx) {
  const std::optional<BagValue> write_default = WriteDefault(p, ctx);
  // A value is left out only when it equals both defaults, so that loading without the key
  // restores it. Caption's two literal texts differ, so a Caption is always written. Both of
  // BackColor's defaults come from the system button face, so a BackColor equal to the current
  // face is left out.
  return write_default && value == *write_default && value == ReadDefault(p, ctx);
}

}  // namespace styled_button
