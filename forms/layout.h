// A window as its stored layout describes it: the window's own properties and
// its controls in tab order. Places and sizes are in twips, colors are color
// references (0x00BBGGRR).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "styled_button/record/font_spec.h"

namespace forms {

enum class ControlKind { kTextBox, kListBox, kCheckBox, kLabel, kKovaButton };

// A control a window's presenter acts on: its key and the kind it must be.
struct RequiredControl {
  std::string_view key;
  ControlKind kind;
};

// Fixed single: a plain window that cannot be resized. Fixed dialog: the same
// for a dialog frame.
enum class BorderStyle { kFixedSingle, kFixedDialog };

enum class StartUpPosition { kManual = 0, kCenterOwner = 1, kCenterScreen = 2 };

// One stored property of a button, under its persistence key. A font, stored for
// a button or a window, is the controls' own font record: a layout names its
// face, size, weight and italic, and leaves the rest at the record's defaults.
using StoredValue = std::variant<bool, std::int64_t, std::string, styled_button::FontSpec>;
using StoredProperty = std::pair<std::string, StoredValue>;

// A control's place on its window, in twips: its corner and its size.
struct TwipsRect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  bool operator==(const TwipsRect&) const = default;
};

struct ControlLayout {
  std::string name;
  int index = -1;  // member of a control array when >= 0
  ControlKind kind = ControlKind::kTextBox;
  TwipsRect place;
  std::string text;  // initial text or caption (UTF-8), access key marked by "&"
  std::optional<styled_button::FontSpec> font;
  std::optional<std::uint32_t> back_color;  // none: the kind's default look
  bool transparent = false;                 // labels drawn over the window
  bool visible = true;
  bool auto_size = false;                  // labels that fit their text
  std::string password_char;               // text boxes: the mask, empty for none
  std::string accessible_name;             // what a screen reader calls the control; empty: its own text
  std::vector<StoredProperty> properties;  // buttons: their stored properties

  // "lblLabels(1)" for an array member, the plain name otherwise.
  std::string Key() const;
};

struct TitleBarButtons {
  bool close = true;
  bool minimize = false;
  bool maximize = false;
};

struct WindowLayout {
  std::string name;
  std::string caption;
  std::uint32_t back_color = 0xFFFFFF;
  BorderStyle border = BorderStyle::kFixedSingle;
  TitleBarButtons buttons;
  int client_width = 0;   // twips
  int client_height = 0;  // twips
  StartUpPosition start_up = StartUpPosition::kCenterScreen;
  bool show_in_taskbar = true;
  std::vector<std::string> icon;                // resource paths of the icon's pictures, one per size
  std::string focus;                            // key of the control that has the focus at opening
  std::optional<styled_button::FontSpec> font;  // the window's font, taken by every control without its own
  std::vector<ControlLayout> controls;          // in tab order
};

}  // namespace forms
