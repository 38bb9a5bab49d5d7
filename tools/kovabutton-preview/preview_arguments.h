// The preview's command line: published properties as Name=Value, plus the flags and
// size of the face to paint and the file to write.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system_colours.h"
#include "styled_button/button_record.h"
#include "styled_button/property_bag.h"

namespace styled_button::preview {

struct PreviewRequest {
  PropertyBag properties;  // as a stored layout would hold them
  bool pointerOver = false;
  bool buttonHeld = false;
  bool hasFocus = false;
  bool defaultButton = false;
  bool containerActive = false;
  std::optional<bool> themes;  // nothing: ask the desktop
  int state = StateNormal;
  int width = 97;
  int height = 25;
  std::string out;
};

struct ParseResult {
  std::optional<PreviewRequest> request;
  std::string error;  // set when request is empty
};

// Reads `Name=Value` arguments; names in any case. A picture value names an image file.
ParseResult ParseArguments(const std::vector<std::string>& args);

// The record a stored layout with these properties reads into: absent keys take their
// read defaults, no style defaults run.
ButtonRecord RecordFromLayout(const PropertyBag& bag, const platform::SystemColours& colours);

}  // namespace styled_button::preview
