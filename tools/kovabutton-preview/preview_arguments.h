// The preview's command line: published properties as Name=Value, plus the flags and
// size of the face to paint and the files to write (one face, the gallery, or both).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system_colors.h"
#include "styled_button/persistence/property_bag.h"
#include "styled_button/record/button_record.h"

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
  std::string out;      // Out=: the one face
  std::string gallery;  // Gallery=: every style, look and scheme
};

struct ParseResult {
  std::optional<PreviewRequest> request;
  std::string error;  // set when request is empty
};

// Reads `Name=Value` arguments; names in any case. A picture value names an image file.
// Out= or Gallery= (or both) must be given.
ParseResult ParseArguments(const std::vector<std::string>& args);

// The record a stored layout with these properties reads into: absent keys take their
// read defaults, no style defaults run.
ButtonRecord RecordFromLayout(const PropertyBag& bag, const platform::SystemColors& colors);

// The font the windows' buttons use; what a layout or a new control without a font of its own takes.
FontSpec AmbientFont();

}  // namespace styled_button::preview
