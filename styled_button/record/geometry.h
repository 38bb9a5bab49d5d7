// Rectangles in client pixels, origin top-left; right column and bottom row lie outside.
#pragma once

namespace styled_button {

struct Rect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;

  constexpr int Width() const { return right - left; }
  constexpr int Height() const { return bottom - top; }
  constexpr bool IsEmpty() const { return right <= left || bottom <= top; }
  constexpr Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }
  constexpr void Move(int dx, int dy) { *this = Moved(dx, dy); }
  constexpr Rect Intersected(const Rect& o) const {
    Rect r{left > o.left ? left : o.left, top > o.top ? top : o.top, right < o.right ? right : o.right,
           bottom < o.bottom ? bottom : o.bottom};
    if (r.IsEmpty()) return {};
    return r;
  }
  constexpr bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
  friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

// A rectangle from its corner and size.
constexpr Rect RectXYWH(int x, int y, int w, int h) { return {x, y, x + w, y + h}; }

}  // namespace styled_button
