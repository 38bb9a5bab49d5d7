// What a screen reader is told about a button, the same on every window system: the
// hosts turn these facts into their own accessibility objects.
#pragma once

#include <string>
#include <string_view>

namespace styled_button {

class KovaButton;

enum class AccessibleRole { PushButton, CheckBox, RadioButton };

struct AccessibleFacts {
  AccessibleRole role = AccessibleRole::PushButton;
  std::string name;         // the caption as read aloud, UTF-8
  std::string description;  // the tooltip text
  std::string accessKey;    // the access key's character, UTF-8; "" when none
  bool focused = false;
  bool pressed = false;  // held down by the mouse or Space
  bool checkable = false;
  bool checked = false;
  bool disabled = false;
  bool defaultButton = false;
  bool hasMenu = false;
};

AccessibleFacts AccessibleFactsOf(const KovaButton& button);

// The caption as a reader says it: a lone "&" marks the access key and is dropped, "&&"
// stands for one "&".
std::string CaptionWithoutMarker(std::string_view caption);

}  // namespace styled_button
