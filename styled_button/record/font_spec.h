// A font as the host gives it: plain data, no toolkit object.
#pragma once

#include <string>

namespace styled_button {

inline constexpr int kFontWeightNormal = 400;
inline constexpr int kFontWeightBold = 700;
inline constexpr int kCharsetAnsi = 0;
inline constexpr int kCharsetDefault = 1;
inline constexpr int kCharsetSymbol = 2;

struct FontSpec {
  std::string faceName;
  double sizePoints = 0.0;
  int weight = 0;  // 0 = default, 400 normal, 700 bold
  bool italic = false;
  bool underline = false;
  bool strikeThrough = false;
  int charset = 0;
  // A font given by cell height in pixels instead of points (the symbol font); 0 = use sizePoints.
  int cellHeightPixels = 0;
  friend bool operator==(const FontSpec&, const FontSpec&) = default;
};

// The font a dialog's controls take where the host gives none: Tahoma 8.25 pt,
// normal weight.
inline FontSpec DialogFont() { return FontSpec{"Tahoma", 8.25, kFontWeightNormal}; }

}  // namespace styled_button
