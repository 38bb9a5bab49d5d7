#include "styled_button/drawing/window_region.h"

#include <algorithm>

namespace styled_button {

WindowRegion WindowRegion::FromRect(const Rect& r) {
  WindowRegion region;
  if (!r.IsEmpty()) region.rects_.push_back(r);
  return region;
}

WindowRegion WindowRegion::FromRoundRect(const Rect& r, int ellipseW, int ellipseH) {
  // As on the platform the control was made for, a rounded region stops one pixel short of
  // its right and bottom edges; callers pass (0, 0, W + 1, H + 1) to cover W x H pixels.
  const Rect body{r.left, r.top, r.right - 1, r.bottom - 1};
  WindowRegion region;
  if (body.IsEmpty()) return region;
  // Each corner is cut by a staircase: row i from the edge loses (e / 2 - i) pixels.
  const int cut = std::min(std::min(ellipseW, ellipseH) / 2, std::min(body.Width(), body.Height()) / 2);
  for (int y = body.top; y < body.bottom; ++y) {
    const int fromEdge = std::min(y - body.top, body.bottom - 1 - y);
    const int inset = fromEdge < cut ? cut - fromEdge : 0;
    region.AddRow(y, body.left + inset, body.right - inset);
  }
  return region;
}

WindowRegion WindowRegion::FromRows(int top, const std::vector<std::pair<int, int>>& runs) {
  WindowRegion region;
  for (std::size_t i = 0; i < runs.size(); ++i) {
    region.AddRow(top + static_cast<int>(i), runs[i].first, runs[i].second);
  }
  return region;
}

void WindowRegion::AddRow(int y, int left, int right) {
  if (right <= left) return;
  // Rows with the same run as the previous row extend its rectangle downwards.
  if (!rects_.empty()) {
    Rect& last = rects_.back();
    if (last.bottom == y && last.left == left && last.right == right) {
      last.bottom = y + 1;
      return;
    }
  }
  rects_.push_back({left, y, right, y + 1});
}

bool WindowRegion::Contains(int x, int y) const {
  return std::any_of(rects_.begin(), rects_.end(), [&](const Rect& r) { return r.Contains(x, y); });
}

}  // namespace styled_button
