/*
 * Reads a layout from JSON with Qt's JSON classes and then holds it to the layout rules.
 * ParseLayout first rejects text that is not JSON or not an object. ReadWindow then walks the
 * object with one Reader, which every read helper reports to. The Reader keeps only the first
 * failure, so helpers return placeholder values and reading goes on to the end. CheckLayout judges
 * the result only when no failure was recorded. LoadLayout reads a file and puts its path in front
 * of any error.
 */
#include "forms/qt/layout_json.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <array>
#include <cmath>
#include <utility>

#include "forms/layout_rules.h"

namespace forms {
namespace {

// Collects the first error; the parse goes on harmlessly after it and the
// result is dropped.
class Reader {
 public:
  const std::string& error() const { return error_; }

  // Later failures are dropped, so the message names the first problem in reading order. Because
  // keys are checked before values, an unknown key in an object outranks a bad value in that same
  // object.
  void Fail(const std::string& what) {
    if (error_.empty()) error_ = what;
  }

  void CheckKeys(const QJsonObject& object, const QSet<QString>& allowed, const std::string& where) {
    for (auto it = object.begin(); it != object.end(); ++it) {
      if (!allowed.contains(it.key())) Fail(where + ": unknown key \"" + it.key().toStdString() + "\"");
    }
  }

  // The fallback applies only when the key is absent. A present key holding text or 2.5 still
  // fails, and a failure returns 0.
  std::int64_t Integer(const QJsonObject& object, const char* key, const std::string& where,
                       std::optional<std::int64_t> fallback = std::nullopt) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() && fallback) return *fallback;
    if (!IsInteger(value)) {
      Fail(where + ": \"" + key + "\" must be a whole number");
      return 0;
    }
    return static_cast<std::int64_t>(value.toDouble());
  }

  // As with Integer, the fallback covers only an absent key. A present null or number is still an
  // error.
  std::string Text(const QJsonObject& object, const char* key, const std::string& where,
                   std::optional<std::string> fallback = std::nullopt) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined() && fallback) return *fallback;
    if (!value.isString()) {
      Fail(where + ": \"" + key + "\" must be a text");
      return {};
    }
    return value.toString().toStdString();
  }

  // Unlike Integer and Text, every flag has a default. A present value of the wrong type fails,
  // and the fallback is returned in its place.
  bool Flag(const QJsonObject& object, const char* key, const std::string& where, bool fallback) {
    const QJsonValue value = object.value(key);
    if (value.isUndefined()) return fallback;
    if (!value.isBool()) Fail(where + ": \"" + key + "\" must be true or false");
    return value.toBool(fallback);
  }

  // Only size has no default and must be a positive number, though not necessarily whole; e.g.
  // 8.25 points is accepted. A missing weight becomes 400 and a missing italic becomes false.
  FontSpec Font(const QJsonValue& value, const std::string& where) {
    if (!value.isObject()) {
      Fail(where + ": a font must be an object");
      return {};
    }
    const QJsonObject object = value.toObject();
    CheckKeys(object, {"name", "size", "weight", "italic"}, where + " font");
    FontSpec font;
    font.name = Text(object, "name", where + " font");
    const QJsonValue size = object.value("size");
    if (!size.isDouble() || size.toDouble() <= 0) Fail(where + ": a font needs a size in points");
    font.size_points = size.toDouble();
    font.weight = static_cast<int>(Integer(object, "weight", where + " font", 400));
    font.italic = Flag(object, "italic", where + " font", false);
    return font;
  }

  // The checks run from most specific to least, so 5 is stored as an integer and 5.5 fails. An
  // object is read as a font with that font's key checks.
  StoredValue Stored(const QJsonValue& value, const std::string& where) {
    if (value.isBool()) return value.toBool();
    if (IsInteger(value)) return static_cast<std::int64_t>(value.toDouble());
    if (value.isString()) return value.toString().toStdString();
    if (value.isObject()) return Font(value, where);
    Fail(where + ": a stored property must be a whole number, a text, true/false or a font");
    return false;
  }

 private:
  // Only whole numbers a double holds exactly: converting one beyond the
  // 64-bit range is undefined, and a layout file may hold 1e300.
  static bool IsInteger(const QJsonValue& value) {
    // Every double at or beyond this magnitude is itself whole, so the trunc test alone cannot
    // reject such values.
    constexpr double kLargestExact = 9007199254740992.0;  // 2^53
    const double number = value.toDouble();
    return value.isDouble() && std::trunc(number) == number && std::fabs(number) <= kLargestExact;
  }

  std::string error_;
};

struct KindName {
  const char* name;
  ControlKind kind;
};
// Names must match exactly and in lower case; "TextBox" is an unknown kind.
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

// Absent means no color. A present backColor must be a whole number; the cast keeps its low 32
// bits.
std::optional<std::uint32_t> OptionalColor(Reader& reader, const QJsonObject& object, const std::string& where) {
  if (!object.contains("backColor")) return std::nullopt;
  return static_cast<std::uint32_t>(reader.Integer(object, "backColor", where));
}

// Property keys must be lower case, so "BackColor" fails while "backcolor" passes. Each value is
// read with its key in the message location.
std::vector<StoredProperty> ReadProperties(Reader& reader, const QJsonValue& value, const std::string& where) {
  std::vector<StoredProperty> properties;
  if (value.isUndefined()) return properties;
  if (!value.isObject()) {
    reader.Fail(where + ": \"properties\" must be an object");
    return properties;
  }
  const QJsonObject object = value.toObject();
  for (auto it = object.begin(); it != object.end(); ++it) {
    const std::string key = it.key().toStdString();
    if (it.key() != it.key().toLower()) reader.Fail(where + ": property key \"" + key + "\" is not in lower case");
    properties.emplace_back(key, reader.Stored(it.value(), where + " " + key));
  }
  return properties;
}

// Messages use the control's position, not its name, since the name itself may be missing or
// wrong.
ControlLayout ReadControl(Reader& reader, const QJsonObject& object, std::size_t position) {
  const std::string where = "control " + std::to_string(position);
  reader.CheckKeys(object,
                   {"name", "index", "kind", "left", "top", "width", "height", "text", "font", "backColor",
                    "transparent", "visible", "autoSize", "passwordChar", "properties"},
                   where);
  ControlLayout control;
  control.name = reader.Text(object, "name", where);
  // An absent index gives -1.
  control.index = static_cast<int>(reader.Integer(object, "index", where, -1));
  const std::string kind = reader.Text(object, "kind", where);
  if (std::optional<ControlKind> known = KindFromName(kind)) {
    control.kind = *known;
  } else {
    reader.Fail(where + ": unknown kind \"" + kind + "\"");
  }
  control.place = Rect{static_cast<int>(reader.Integer(object, "left", where)),
                       static_cast<int>(reader.Integer(object, "top", where)),
                       static_cast<int>(reader.Integer(object, "width", where)),
                       static_cast<int>(reader.Integer(object, "height", where))};
  // Text and password character default to empty when absent, but if present they must be strings.
  control.text = reader.Text(object, "text", where, std::string());
  // The font is read only when present. A control without one keeps an empty font and takes the
  // window's font when built.
  if (object.contains("font")) control.font = reader.Font(object.value("font"), where);
  control.back_color = OptionalColor(reader, object, where);
  control.transparent = reader.Flag(object, "transparent", where, false);
  control.visible = reader.Flag(object, "visible", where, true);
  control.auto_size = reader.Flag(object, "autoSize", where, false);
  control.password_char = reader.Text(object, "passwordChar", where, std::string());
  control.properties = ReadProperties(reader, object.value("properties"), where);
  return control;
}

// Border has no default. Any value other than the two names fails, and kFixedSingle is returned as
// a placeholder.
BorderStyle ReadBorder(Reader& reader, const QJsonObject& object) {
  const std::string border = reader.Text(object, "border", "window");
  if (border == "fixedSingle") return BorderStyle::kFixedSingle;
  if (border == "fixedDialog") return BorderStyle::kFixedDialog;
  reader.Fail("window: unknown border \"" + border + "\"");
  return BorderStyle::kFixedSingle;
}

// Required, and only 0, 1 or 2 are accepted; the cast runs even after a failure, and its result is
// dropped with the layout.
StartUpPosition ReadStartUp(Reader& reader, const QJsonObject& object) {
  const std::int64_t value = reader.Integer(object, "startUpPosition", "window");
  if (value < 0 || value > 2) reader.Fail("window: start-up position must be 0, 1 or 2");
  return static_cast<StartUpPosition>(value);
}

// The object itself is required, but each of its keys may be left out: close defaults to shown,
// minimize and maximize to hidden.
TitleBarButtons ReadTitleBar(Reader& reader, const QJsonValue& value) {
  TitleBarButtons buttons;
  if (!value.isObject()) {
    reader.Fail("window: \"titleBarButtons\" must be an object");
    return buttons;
  }
  const QJsonObject object = value.toObject();
  reader.CheckKeys(object, {"close", "minimize", "maximize"}, "window title bar");
  buttons.close = reader.Flag(object, "close", "window title bar", true);
  buttons.minimize = reader.Flag(object, "minimize", "window title bar", false);
  buttons.maximize = reader.Flag(object, "maximize", "window title bar", false);
  return buttons;
}

// Absent means no icon. If present, it must be a non-empty array whose every entry is a string.
std::vector<std::string> ReadIcon(Reader& reader, const QJsonValue& value) {
  std::vector<std::string> pictures;
  if (value.isUndefined()) return pictures;
  const QJsonArray array = value.toArray();
  if (!value.isArray() || array.isEmpty()) reader.Fail("window: \"icon\" must list the icon's pictures");
  for (const QJsonValue& picture : array) {
    if (!picture.isString()) reader.Fail("window: an icon picture must be a resource path");
    pictures.push_back(picture.toString().toStdString());
  }
  return pictures;
}

// Caption, backColor, clientWidth and clientHeight are required. Without a "controls" key the
// array is empty and the window has no controls.
WindowLayout ReadWindow(Reader& reader, const QJsonObject& object) {
  reader.CheckKeys(object,
                   {"window", "caption", "backColor", "border", "titleBarButtons", "clientWidth", "clientHeight",
                    "startUpPosition", "showInTaskbar", "icon", "focus", "font", "controls"},
                   "window");
  WindowLayout layout;
  layout.name = reader.Text(object, "window", "window");
  layout.caption = reader.Text(object, "caption", "window");
  layout.back_color = static_cast<std::uint32_t>(reader.Integer(object, "backColor", "window"));
  layout.border = ReadBorder(reader, object);
  layout.buttons = ReadTitleBar(reader, object.value("titleBarButtons"));
  layout.client_width = static_cast<int>(reader.Integer(object, "clientWidth", "window"));
  layout.client_height = static_cast<int>(reader.Integer(object, "clientHeight", "window"));
  layout.start_up = ReadStartUp(reader, object);
  layout.show_in_taskbar = reader.Flag(object, "showInTaskbar", "window", true);
  layout.icon = ReadIcon(reader, object.value("icon"));
  layout.focus = reader.Text(object, "focus", "window", std::string());
  if (object.contains("font")) layout.font = reader.Font(object.value("font"), "window");
  const QJsonArray controls = object.value("controls").toArray();
  // An entry that is not an object is still read as an empty object. Its own missing-field
  // failures are then dropped behind the first message.
  for (qsizetype i = 0; i < controls.size(); ++i) {
    if (!controls[i].isObject()) reader.Fail("control " + std::to_string(i) + " must be an object");
    layout.controls.push_back(ReadControl(reader, controls[i].toObject(), static_cast<std::size_t>(i)));
  }
  return layout;
}

}  // namespace

// A syntax error reports Qt's message and the byte offset where parsing stopped, before any
// reading is done.
LayoutResult ParseLayout(const QByteArray& json) {
  QJsonParseError parse_error;
  const QJsonDocument document = QJsonDocument::fromJson(json, &parse_error);
  if (parse_error.error != QJsonParseError::NoError) {
    return {std::nullopt, "not a layout: " + parse_error.errorString().toStdString() + " at offset " +
                              std::to_string(parse_error.offset)};
  }
  if (!document.isObject()) return {std::nullopt, "not a layout: the text is no object"};
  Reader reader;
  WindowLayout layout = ReadWindow(reader, document.object());
  // The reader's failures come first. A layout read with placeholders never reaches CheckLayout,
  // whose messages assume that every field was read.
  if (!reader.error().empty()) return {std::nullopt, reader.error()};
  if (std::string error = CheckLayout(layout); !error.empty()) return {std::nullopt, error};
  return {std::move(layout), {}};
}

// An open failure reports the file's own error string. A parse or rule failure is prefixed with
// the path, as in "path: control 2: unknown kind".
LayoutResult LoadLayout(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {std::nullopt, path.toStdString() + ": " + file.errorString().toStdString()};
  }
  LayoutResult result = ParseLayout(file.readAll());
  if (!result.layout) result.error = path.toStdString() + ": " + result.error;
  return result;
}

}  // namespace forms
