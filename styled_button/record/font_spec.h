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

}  // namespace styled_button
