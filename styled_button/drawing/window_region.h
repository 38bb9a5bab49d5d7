// The window shape: which pixels belong to the control. Outside it the parent shows and
// input goes to the parent. Kept as non-overlapping rectangles, one run of pixels per row
// band, so a host can build its own region object from Rects() directly.
#pragma once

#include <vector>

#include "styled_button/record/geometry.h"

namespace styled_button {

class WindowRegion {
 public:
  WindowRegion() = default;

  static WindowRegion FromRect(const Rect& r);
  // A rectangle with corners rounded by an ellipse of ellipseW x ellipseH.
  static WindowRegion FromRoundRect(const Rect& r, int ellipseW, int ellipseH);
  // From one run of covered pixels per row: row y of `bounds` covers [runs[y].first, runs[y].second).
  static WindowRegion FromRows(int top, const std::vector<std::pair<int, int>>& runs);

  const std::vector<Rect>& Rects() const { return rects_; }
  bool Contains(int x, int y) const;
  bool IsEmpty() const { return rects_.empty(); }
  friend bool operator==(const WindowRegion&, const WindowRegion&) = default;

 private:
  void AddRow(int y, int left, int right);
  std::vector<Rect> rects_;
};

}  // namespace styled_button
