// The persistence/ layer: the property bag, its text form, base64, and the
// stored-property table with the control's reading and saving through it. It may
// include control/ and every layer below it; only a host sits above it.
//
// The keys under which a button's properties are stored, in stored order, with
// the value each key reads as when absent and the value it is left out for.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/system_colors.h"
#include "styled_button/persistence/property_bag.h"

namespace styled_button {

class KovaButton;
struct ButtonRecord;

enum class PersistKind { Bool, Int, Int16, Byte, Color, String, Font, Picture };

// Where a key's default comes from.
enum class DefaultRule {
  Literal,            // the fixed values of the table
  AmbientFont,        // the host's ambient Font
  SystemButtonFace,   // system color 15 as RGB at that moment
  SystemButtonText,   // system color 18 as RGB at that moment
  SystemTooltipBack,  // system color 24 as RGB at that moment
  NoPicture,
};

// What the defaults depend on at the moment of reading or writing.
struct DefaultsContext {
  FontSpec ambient_font;
  const platform::SystemColors& colors;
};

struct PersistedProperty {
  std::string_view key;
  PersistKind kind;
  DefaultRule rule;
  std::int32_t read_number = 0;  // Literal numbers and Booleans (0/1)
  std::int32_t write_number = 0;
  std::string_view read_text = {};  // Literal strings
  std::string_view write_text = {};
  bool always_written = false;
  BagValue (*get)(const KovaButton&) = nullptr;
  void (*store)(ButtonRecord&, const BagValue&) = nullptr;
};

// The table, in the order WriteProperties writes it.
std::span<const PersistedProperty> PersistedProperties();
// The entry for a key in any case, or null.
const PersistedProperty* FindPersistedProperty(std::string_view key);

// Whether a stored value can stand for the key: Booleans and numbers stand for
// each other, texts, fonts and pictures only for their own kind.
bool StoredFits(const PersistedProperty& p, const BagValue& stored);

BagValue ReadDefault(const PersistedProperty& p, const DefaultsContext& ctx);
// Nothing when the key is always written.
std::optional<BagValue> WriteDefault(const PersistedProperty& p, const DefaultsContext& ctx);
// Whether saving may leave the value out: it equals the write default and, left
// out, it would also read back as itself.
bool OmittedOnWrite(const PersistedProperty& p, const BagValue& value, const DefaultsContext& ctx);

}  // namespace styled_button
