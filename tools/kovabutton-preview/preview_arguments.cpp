/*
 * Turns Name=Value arguments into a PreviewRequest. The preview's own settings (the flags, Themes,
 * State, Width, Height, Out and Gallery) are tried first. Any other name must match a persisted
 * property that has a store function; its value is parsed by that property's kind and written into
 * the request's property bag. Parsing stops at the first bad argument and returns only its error.
 * RecordFromLayout later builds a ButtonRecord from such a bag, filling each stored property the
 * bag lacks from its default.
 */
#include "preview_arguments.h"

#include <QFileInfo>
#include <QImage>
#include <charconv>
#include <limits>

#include "styled_button/persistence/persisted_properties.h"

namespace styled_button::preview {
namespace {

// Decimal (optionally negative) or 0x-hex; hex may use all 32 bits.
std::optional<long long> ParseNumber(const std::string& text) {
  // Hex needs at least one digit after the prefix. "0x" alone takes the decimal path and fails
  // there, because the x is left unparsed.
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  long long value = 0;
  const auto [end, ec] = std::from_chars(first, last, value, hex ? 16 : 10);
  // Rejects empty input, trailing characters and values too large for long long.
  if (ec != std::errc() || end != last || first == last) return std::nullopt;
  if (hex && value > 0xFFFFFFFFLL) return std::nullopt;
  // Hex above INT32_MAX wraps to the negative int32 with the same bits: 0xFFFFFFFF becomes -1 and
  // 0x80000000 becomes -2147483648. This lets colors with the top byte set pass the int32 bounds
  // in ParseInRange.
  if (hex && value > std::numeric_limits<std::int32_t>::max()) value -= 0x100000000LL;
  return value;
}

// Only exactly "0" or "1" is accepted, with no case folding, unlike ParseBool.
std::optional<bool> ParseFlag(const std::string& text) {
  if (text == "0") return false;
  if (text == "1") return true;
  return std::nullopt;
}

std::optional<BagValue> ParseInRange(const std::string& text, long long low, long long high) {
  const auto n = ParseNumber(text);
  if (!n || *n < low || *n > high) return std::nullopt;
  return BagValue(static_cast<std::int32_t>(*n));
}

std::optional<BagValue> ParseBool(const std::string& text) {
  const std::string t = QString::fromStdString(text).toLower().toStdString();
  // The comparison is case-insensitive, and -1 also counts as true.
  if (t == "1" || t == "true" || t == "-1") return BagValue(true);
  if (t == "0" || t == "false") return BagValue(false);
  return std::nullopt;
}

// "Face", "Face,size" or "Face,size,weight".
std::optional<BagValue> ParseFont(const std::string& text) {
  // split always yields at least one part, so parts[0] exists even for empty text, which then
  // fails the empty-face check.
  const QStringList parts = QString::fromStdString(text).split(',');
  FontSpec f = AmbientFont();
  f.faceName = parts[0].trimmed().toStdString();
  bool ok = true;
  // ok stays true when no size is given, so the ambient font's size is kept; a given size must
  // parse and be positive.
  if (parts.size() > 1) f.sizePoints = parts[1].toDouble(&ok);
  if (!ok || f.sizePoints <= 0 || f.faceName.empty()) return std::nullopt;
  if (parts.size() > 2) f.weight = parts[2].toInt(&ok);
  // A fourth part is an error even when the first three parse.
  if (!ok || parts.size() > 3) return std::nullopt;
  return BagValue(f);
}

std::optional<BagValue> LoadPicture(const std::string& path) {
  QImage image(QString::fromStdString(path));
  if (image.isNull()) return std::nullopt;
  const bool icon = QFileInfo(QString::fromStdString(path)).suffix().compare("ico", Qt::CaseInsensitive) == 0;
  // Alpha is read before the conversion, since ARGB32 always has an alpha channel. Icons never set
  // hasAlpha; bitmaps keep whether the source file had alpha.
  const bool alpha = image.hasAlphaChannel();
  image = image.convertToFormat(QImage::Format_ARGB32);
  Picture p;
  p.kind = icon ? PictureKind::Icon : PictureKind::Bitmap;
  p.width = image.width();
  p.height = image.height();
  p.hasAlpha = !icon && alpha;
  for (int y = 0; y < image.height(); ++y) {
    const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
    // Pixels are appended row after row, so the vector holds width * height entries in top-down
    // order.
    p.pixels.insert(p.pixels.end(), line, line + image.width());
  }
  return BagValue(std::move(p));
}

std::optional<BagValue> ParsePropertyValue(PersistKind kind, const std::string& text) {
  switch (kind) {
    case PersistKind::Bool: return ParseBool(text);
    case PersistKind::Int:
      return ParseInRange(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    case PersistKind::Int16:
      return ParseInRange(text, std::numeric_limits<std::int16_t>::min(), std::numeric_limits<std::int16_t>::max());
    case PersistKind::Byte: return ParseInRange(text, 0, 255);
    case PersistKind::Color:
      // Colors take the full int32 range so that hex colors wrapped by ParseNumber fit.
      return ParseInRange(text, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max());
    // Strings are taken verbatim; an empty value is allowed.
    case PersistKind::String: return BagValue(text);
    case PersistKind::Font: return ParseFont(text);
    case PersistKind::Picture: return LoadPicture(text);
  }
  return std::nullopt;
}

bool SameName(const std::string& a, const char* b) { return KeysEqual(a, b); }

// The preview's own settings; false when `name` is none of them.
bool ApplySetting(PreviewRequest& r, const std::string& name, const std::string& value, std::string& error) {
  struct FlagSetting {
    const char* name;
    // A pointer to member lets the loop below set any of the flags through one code path.
    bool PreviewRequest::*field;
  };
  static const FlagSetting kFlags[] = {
      {"PointerOver", &PreviewRequest::pointerOver},
      {"ButtonHeld", &PreviewRequest::buttonHeld},
      {"HasFocus", &PreviewRequest::hasFocus},
      {"DefaultButton", &PreviewRequest::defaultButton},
      {"ContainerActive", &PreviewRequest::containerActive},
  };
  // Returns true because the name was recognized; ParseArguments tells failure from success by
  // whether error is empty.
  const auto bad = [&](const char* expected) {
    error = "bad value \"" + value + "\" for " + name + ": expected " + expected;
    return true;
  };
  for (const auto& f : kFlags) {
    if (!SameName(name, f.name)) continue;
    const auto v = ParseFlag(value);
    if (!v) return bad("0 or 1");
    r.*f.field = *v;
    return true;
  }
  if (SameName(name, "Themes")) {
    r.themes = ParseFlag(value);
    if (!r.themes) return bad("0 or 1");
  } else if (SameName(name, "State")) {
    const auto n = ParseNumber(value);
    // State accepts only 0, 1 or 2; hex such as 0x1 passes too.
    if (!n || *n < 0 || *n > 2) return bad("0, 1 or 2");
    r.state = static_cast<int>(*n);
  } else if (SameName(name, "Width") || SameName(name, "Height")) {
    const auto n = ParseNumber(value);
    if (!n || *n < 1 || *n > 4096) return bad("a size from 1 to 4096 pixels");
    (SameName(name, "Width") ? r.width : r.height) = static_cast<int>(*n);
  } else if (SameName(name, "Out") || SameName(name, "Gallery")) {
    if (value.empty()) return bad("a file name");
    (SameName(name, "Out") ? r.out : r.gallery) = value;
  } else {
    // The name is not a preview setting, so the caller tries it as a persisted property.
    return false;
  }
  return true;
}

}  // namespace

FontSpec AmbientFont() { return DialogFont(); }

ParseResult ParseArguments(const std::vector<std::string>& args) {
  PreviewRequest request;
  for (const std::string& arg : args) {
    const auto eq = arg.find('=');
    // eq == 0 rejects an empty name. An empty value passes here, then fails for numeric kinds or
    // becomes an empty String.
    if (eq == std::string::npos || eq == 0) return {std::nullopt, "expected Name=Value, got \"" + arg + "\""};
    const std::string name = arg.substr(0, eq);
    const std::string value = arg.substr(eq + 1);
    std::string error;
    // A preview setting wins over any persisted property of the same name, because it is tried
    // first.
    if (ApplySetting(request, name, value, error)) {
      if (!error.empty()) return {std::nullopt, error};
      continue;
    }
    const PersistedProperty* p = FindPersistedProperty(name);
    // A persisted name without a store function is reported as unknown, the same as a name that
    // does not exist.
    if (p == nullptr || p->store == nullptr) return {std::nullopt, "unknown name \"" + name + "\""};
    const auto parsed = ParsePropertyValue(p->kind, value);
    if (!parsed) return {std::nullopt, "bad value \"" + value + "\" for " + name};
    // The value is stored under the property's key rather than the name as typed.
    request.properties.Write(p->key, *parsed);
  }
  // At least one output is required; Width and Height alone produce nothing.
  if (request.out.empty() && request.gallery.empty()) return {std::nullopt, "missing Out=FILE.png or Gallery=FILE.png"};
  return {std::move(request), {}};
}

ButtonRecord RecordFromLayout(const PropertyBag& bag, const platform::SystemColors& colors) {
  ButtonRecord record;
  const DefaultsContext ctx{AmbientFont(), colors};
  for (const PersistedProperty& p : PersistedProperties()) {
    if (p.store == nullptr) continue;
    const BagValue* stored = bag.Find(p.key);
    // Every stored property is written, from the bag when present and otherwise from its default,
    // so the record never depends on ButtonRecord's own initial values for these fields.
    p.store(record, stored != nullptr ? *stored : ReadDefault(p, ctx));
  }
  return record;
}

}  // namespace styled_button::preview
