/*
 * Reads a window layout stored as JSON into a WindowLayout, or gives the reason it cannot.
 * ParseLayout escapes raw control characters, refuses a stray NUL and parses with nlohmann::json,
 * turning a syntax error into a reason with a byte offset. A Reader then walks the window object
 * and each control, checking keys, types and ranges; it keeps only the first error, and any error
 * drops the whole layout. A layout read without error still has to pass CheckLayout.
 */
#include "forms/layout_json.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <utility>

#include "forms/layout_rules.h"
#include "forms/raw_controls.h"

namespace forms {
namespace {

using Json = nlohmann::json;

// A key that is absent reads as nullptr, apart from one present as null: the
// fallbacks below stand in for an absent key only.
const Json* Find(const Json& object, const char* key) {
  const auto it = object.find(key);
  // A key present as null yields a pointer to the null, so {"index": null} fails as not a whole
  // number instead of reading -1.
  return it == object.end() ? nullptr : &*it;
}

// What a value that should be an object but is not is read as; its keys are
// then all missing, and the error is already reported.
const Json& ObjectOrEmpty(const Json& value) {
  // A function-local static, so the returned reference stays valid after the call.
  static const Json kEmpty = Json::object();
  return value.is_object() ? value : kEmpty;
}

// Only whole numbers a double holds exactly: converting one beyond the 64-bit
// range is undefined, and a layout file may hold 1e300. Every number is taken
// as a double first, so 1.0 is a whole number and 2^53 + 1 reads as 2^53.
bool IsInteger(const Json* value) {
  if (value == nullptr || !value->is_number()) return false;
  // 2^53 lies well inside the int64 range, so the cast in ToInteger is defined for every value
  // passing this check.
  constexpr double kLargestExact = 9007199254740992.0;  // 2^53
  const double number = value->get<double>();
  // A fraction such as 2.5 fails the trunc test; infinity passes it but fails the bound, and NaN
  // fails both comparisons.
  return std::trunc(number) == number && std::fabs(number) <= kLargestExact;
}

std::int64_t ToInteger(const Json& value) { return static_cast<std::int64_t>(value.get<double>()); }

// Collects the first error; the parse goes on harmlessly after it and the
// result is dropped.
class Reader {
 public:
  const std::string& error() const { return error_; }

  void Fail(const std::string& what) {
    // Later failures are ignored, so the message names the first problem in reading order.
    if (error_.empty()) error_ = what;
  }

  // Keys are visited in byte order, so of two unknown keys the first in that
  // order is named.
  void CheckKeys(const Json& object, std::initializer_list<std::string_view> allowed, const std::string& where) {
    for (const auto& [key, value] : object.items()) {
      if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
        Fail(where + ": unknown key \"" + key + "\"");
      }
    }
  }

  // An absent key returns the fallback when one is given; absent without one, null, a fraction, a
  // text or any other value fails and reads as 0.
  std::int64_t Integer(const Json& object, const char* key, const std::string& where,
                       std::optional<std::int64_t> fallback = std::nullopt) {
    const Json* value = Find(object, key);
    if (value == nullptr && fallback) return *fallback;
    if (!IsInteger(value)) {
      Fail(where + ": \"" + key + "\" must be a whole number");
      return 0;
    }
    return ToInteger(*value);
  }

  // Same rule as Integer: the fallback covers only an absent key, and any value that is not a
  // string fails and reads as empty.
  std::string Text(const Json& object, const char* key, const std::string& where,
                   std::optional<std::string> fallback = std::nullopt) {
    const Json* value = Find(object, key);
    if (value == nullptr && fallback) return *fallback;
    if (value == nullptr || !value->is_string()) {
      Fail(where + ": \"" + key + "\" must be a text");
      return {};
    }
    return value->get<std::string>();
  }

  // The fallback is required, so an absent flag never fails; a value that is not true or false
  // fails but still returns the fallback.
  bool Flag(const Json& object, const char* key, const std::string& where, bool fallback) {
    const Json* value = Find(object, key);
    if (value == nullptr) return fallback;
    if (!value->is_boolean()) {
      Fail(where + ": \"" + key + "\" must be true or false");
      return fallback;
    }
    return value->get<bool>();
  }

  // A font needs a name and a positive size; weight reads as 400 and italic as false when absent,
  // and any other key fails.
  styled_button::FontSpec Font(const Json& value, const std::string& where) {
    if (!value.is_object()) {
      Fail(where + ": a font must be an object");
      return {};
    }
    CheckKeys(value, {"name", "size", "weight", "italic"}, where + " font");
    styled_button::FontSpec font;
    font.faceName = Text(value, "name", where + " font");
    const Json* size = Find(value, "size");
    // A missing or non-numeric size reads as 0 and fails the check below; a fractional size such
    // as 8.5 is kept as it is.
    const double points = size != nullptr && size->is_number() ? size->get<double>() : 0.0;
    if (points <= 0) Fail(where + ": a font needs a size in points");
    font.sizePoints = points;
    font.weight = static_cast<int>(Integer(value, "weight", where + " font", 400));
    font.italic = Flag(value, "italic", where + " font", false);
    return font;
  }

  // The JSON type picks the alternative: true or false gives a bool, a whole number an int64, a
  // string a text, an object a font; 2.5, null or an array fail and read as false.
  StoredValue Stored(const Json& value, const std::string& where) {
    if (value.is_boolean()) return value.get<bool>();
    if (IsInteger(&value)) return ToInteger(value);
    if (value.is_string()) return value.get<std::string>();
    if (value.is_object()) return Font(value, where);
    Fail(where + ": a stored property must be a whole number, a text, true/false or a font");
    return false;
  }

 private:
  std::string error_;
};

struct KindName {
  const char* name;
  ControlKind kind;
};
// Matched exactly, so "TextBox" is an unknown kind.
constexpr std::array<KindName, 5> kKinds = {{
    {"textbox", ControlKind::kTextBox},
    {"listbox", ControlKind::kListBox},
    {"checkbox", ControlKind::kCheckBox},
    {"label", ControlKind::kLabel},
    {"kovabutton", ControlKind::kKovaButton},
}};

std::optional<ControlKind> KindFromName(const std::string& name) {
  for (const KindName& entry : kKinds) {
    if (name == entry.name) return entry.kind;
  }
  return std::nullopt;
}

// No backColor key means none; a present one must be a whole number and is cast to 32 bits, so -1
// reads as 0xFFFFFFFF, while a null fails.
std::optional<std::uint32_t> OptionalColor(Reader& reader, const Json& object, const std::string& where) {
  if (Find(object, "backColor") == nullptr) return std::nullopt;
  return static_cast<std::uint32_t>(reader.Integer(object, "backColor", where));
}

// Property keys are the button's persistence keys, all ASCII.
bool IsLowerCase(const std::string& key) {
  return std::none_of(key.begin(), key.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// An absent properties key gives an empty list and a non-object fails; entries follow the object's
// iteration order, the byte order of their keys.
std::vector<StoredProperty> ReadProperties(Reader& reader, const Json* value, const std::string& where) {
  std::vector<StoredProperty> properties;
  if (value == nullptr) return properties;
  if (!value->is_object()) {
    reader.Fail(where + ": \"properties\" must be an object");
    return properties;
  }
  for (const auto& [key, stored] : value->items()) {
    // A key with capitals is still stored after failing; the error drops the whole layout.
    if (!IsLowerCase(key)) reader.Fail(where + ": property key \"" + key + "\" is not in lower case");
    properties.emplace_back(key, reader.Stored(stored, where + " " + key));
  }
  return properties;
}

// name, kind, left, top, width and height are required; every other key has a default or stays
// unset.
ControlLayout ReadControl(Reader& reader, const Json& object, std::size_t position) {
  const std::string where = "control " + std::to_string(position);
  reader.CheckKeys(object,
                   {"name", "index", "kind", "left", "top", "width", "height", "text", "font", "backColor",
                    "transparent", "visible", "autoSize", "passwordChar", "accessibleName", "properties"},
                   where);
  ControlLayout control;
  control.name = reader.Text(object, "name", where);
  // An absent index reads as -1, which Key() renders as the plain name.
  control.index = static_cast<int>(reader.Integer(object, "index", where, -1));
  const std::string kind = reader.Text(object, "kind", where);
  // An unknown kind leaves the default kTextBox; the failure already drops the layout.
  if (std::optional<ControlKind> known = KindFromName(kind)) {
    control.kind = *known;
  } else {
    reader.Fail(where + ": unknown kind \"" + kind + "\"");
  }
  control.place = TwipsRect{static_cast<int>(reader.Integer(object, "left", where)),
                            static_cast<int>(reader.Integer(object, "top", where)),
                            static_cast<int>(reader.Integer(object, "width", where)),
                            static_cast<int>(reader.Integer(object, "height", where))};
  control.text = reader.Text(object, "text", where, std::string());
  // A font is read only when the key exists; a null font still reaches Font and fails there.
  if (const Json* font = Find(object, "font")) control.font = reader.Font(*font, where);
  control.back_color = OptionalColor(reader, object, where);
  control.transparent = reader.Flag(object, "transparent", where, false);
  control.visible = reader.Flag(object, "visible", where, true);
  control.auto_size = reader.Flag(object, "autoSize", where, false);
  control.password_char = reader.Text(object, "passwordChar", where, std::string());
  control.accessible_name = reader.Text(object, "accessibleName", where, std::string());
  control.properties = ReadProperties(reader, Find(object, "properties"), where);
  return control;
}

// Required and matched exactly; a missing border fails as not a text, and the second failure for
// the empty name is dropped by Fail.
BorderStyle ReadBorder(Reader& reader, const Json& object) {
  const std::string border = reader.Text(object, "border", "window");
  if (border == "fixedSingle") return BorderStyle::kFixedSingle;
  if (border == "fixedDialog") return BorderStyle::kFixedDialog;
  reader.Fail("window: unknown border \"" + border + "\"");
  return BorderStyle::kFixedSingle;
}

// Required; a value outside 0 to 2 is still cast, but its failure drops the layout before anything
// reads it.
StartUpPosition ReadStartUp(Reader& reader, const Json& object) {
  const std::int64_t value = reader.Integer(object, "startUpPosition", "window");
  if (value < 0 || value > 2) reader.Fail("window: start-up position must be 0, 1 or 2");
  return static_cast<StartUpPosition>(value);
}

// Unlike font, titleBarButtons must be present; inside it an absent close reads as true and an
// absent minimize or maximize as false.
TitleBarButtons ReadTitleBar(Reader& reader, const Json* value) {
  TitleBarButtons buttons;
  if (value == nullptr || !value->is_object()) {
    reader.Fail("window: \"titleBarButtons\" must be an object");
    return buttons;
  }
  reader.CheckKeys(*value, {"close", "minimize", "maximize"}, "window title bar");
  buttons.close = reader.Flag(*value, "close", "window title bar", true);
  buttons.minimize = reader.Flag(*value, "minimize", "window title bar", false);
  buttons.maximize = reader.Flag(*value, "maximize", "window title bar", false);
  return buttons;
}

// An absent icon means no pictures; a present one must be a non-empty array whose entries are all
// strings.
std::vector<std::string> ReadIcon(Reader& reader, const Json* value) {
  std::vector<std::string> pictures;
  if (value == nullptr) return pictures;
  if (!value->is_array() || value->empty()) {
    reader.Fail("window: \"icon\" must list the icon's pictures");
    return pictures;
  }
  for (const Json& picture : *value) {
    if (!picture.is_string()) {
      reader.Fail("window: an icon picture must be a resource path");
      pictures.emplace_back();
      continue;
    }
    pictures.push_back(picture.get<std::string>());
  }
  return pictures;
}

// window, caption, backColor, border, titleBarButtons, clientWidth, clientHeight and
// startUpPosition are required; showInTaskbar, icon, focus, font and controls may be left out.
WindowLayout ReadWindow(Reader& reader, const Json& object) {
  reader.CheckKeys(object,
                   {"window", "caption", "backColor", "border", "titleBarButtons", "clientWidth", "clientHeight",
                    "startUpPosition", "showInTaskbar", "icon", "focus", "font", "controls"},
                   "window");
  WindowLayout layout;
  layout.name = reader.Text(object, "window", "window");
  layout.caption = reader.Text(object, "caption", "window");
  layout.back_color = static_cast<std::uint32_t>(reader.Integer(object, "backColor", "window"));
  layout.border = ReadBorder(reader, object);
  layout.buttons = ReadTitleBar(reader, Find(object, "titleBarButtons"));
  layout.client_width = static_cast<int>(reader.Integer(object, "clientWidth", "window"));
  layout.client_height = static_cast<int>(reader.Integer(object, "clientHeight", "window"));
  layout.start_up = ReadStartUp(reader, object);
  layout.show_in_taskbar = reader.Flag(object, "showInTaskbar", "window", true);
  layout.icon = ReadIcon(reader, Find(object, "icon"));
  layout.focus = reader.Text(object, "focus", "window", std::string());
  if (const Json* font = Find(object, "font")) layout.font = reader.Font(*font, "window");
  // A "controls" that is no list reads as none; the layout check then finds
  // the focus naming no control, or the window stays empty as stored.
  const Json* controls = Find(object, "controls");
  if (controls != nullptr && controls->is_array()) {
    // A non-object entry is still read as a control from an empty object, so later messages keep
    // counting positions; its missing keys add failures that Fail drops.
    for (std::size_t i = 0; i < controls->size(); ++i) {
      const Json& control = (*controls)[i];
      if (!control.is_object()) reader.Fail("control " + std::to_string(i) + " must be an object");
      layout.controls.push_back(ReadControl(reader, ObjectOrEmpty(control), i));
    }
  }
  return layout;
}

// The reason alone, without the library's "[json.exception...] " tag and its
// "parse error at line 1, column 2: ": the offset follows it.
std::string Reason(const Json::exception& error) {
  std::string_view reason = error.what();
  if (const std::size_t tag = reason.find("] "); tag != std::string_view::npos) reason.remove_prefix(tag + 2);
  // Only a parse error carries this prefix; the first ": " after it ends it, and ParseLayout
  // appends its own offset.
  if (reason.starts_with("parse error at line ")) {
    if (const std::size_t colon = reason.find(": "); colon != std::string_view::npos) reason.remove_prefix(colon + 2);
  }
  return std::string(reason);
}

}  // namespace

LayoutResult ParseLayout(std::string_view json) {
  const EscapedJson escaped = EscapeRawControls(json);
  // The library would take a NUL for the end of the text and read on as if
  // what follows were not there.
  if (escaped.stray_nul) {
    return {std::nullopt, "not a layout: a NUL byte at offset " + std::to_string(*escaped.stray_nul)};
  }
  Json document;
  try {
    // error.byte counts within the escaped text, which is why OriginalOffset receives it together
    // with escaped.
    document = Json::parse(escaped.text);
  } catch (const Json::parse_error& error) {
    return {std::nullopt,
            "not a layout: " + Reason(error) + " at offset " + std::to_string(OriginalOffset(escaped, error.byte))};
  } catch (const Json::exception& error) {
    return {std::nullopt, "not a layout: " + Reason(error)};
  }
  // Valid JSON that is an array, a string or a number is refused here.
  if (!document.is_object()) return {std::nullopt, "not a layout: the text is no object"};
  Reader reader;
  WindowLayout layout = ReadWindow(reader, document);
  // A reader error takes precedence, so CheckLayout only runs on a layout whose every field was
  // read as its type requires.
  if (!reader.error().empty()) return {std::nullopt, reader.error()};
  if (std::string error = CheckLayout(layout); !error.empty()) return {std::nullopt, error};
  return {std::move(layout), {}};
}

}  // namespace forms
