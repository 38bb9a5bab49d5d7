#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "styled_button/drawing/drawing_primitives.h"

namespace styled_button {
namespace {

// One channel of a ramp over n + 1 steps: a + ((b - a) x i) / n, the quotient truncated
// towards zero. Stepped from one i to the next with a carried remainder, since three
// divisions a row or column cost more than filling it.
class RampChannel {
 public:
  RampChannel(int a, int b, int n, int first)
      : a_(a), falling_(b < a), n_(n), whole_(std::abs(b - a) / n), part_(std::abs(b - a) % n) {
    const long long reach = static_cast<long long>(std::abs(b - a)) * first;
    quotient_ = static_cast<int>(reach / n);
    remainder_ = static_cast<int>(reach % n);
  }
  int Value() const { return falling_ ? a_ - quotient_ : a_ + quotient_; }
  void Next() {
    quotient_ += whole_;
    remainder_ += part_;
    if (remainder_ >= n_) {
      remainder_ -= n_;
      ++quotient_;
    }
  }

 private:
  int a_;
  bool falling_;
  int n_;
  int whole_;
  int part_;
  int quotient_ = 0;
  int remainder_ = 0;
};

// The ramp from c1 to c2 over n + 1 steps, both already cut to 24 bits, starting at step
// `first`. A single step (n = 0) is the sum of the halves, each half truncated first.
class Ramp {
 public:
  Ramp(Channels a, Channels b, int n, int first)
      : single_(n == 0 ? JoinChannels(b.r / 2 + a.r / 2, b.g / 2 + a.g / 2, b.b / 2 + a.b / 2) : 0),
        r_(a.r, b.r, std::max(n, 1), first),
        g_(a.g, b.g, std::max(n, 1), first),
        b_(a.b, b.b, std::max(n, 1), first),
        constant_(n == 0) {}
  Color Value() const { return constant_ ? single_ : JoinChannels(r_.Value(), g_.Value(), b_.Value()); }
  void Next() {
    r_.Next();
    g_.Next();
    b_.Next();
  }

 private:
  Color single_;
  RampChannel r_;
  RampChannel g_;
  RampChannel b_;
  bool constant_;
};

}  // namespace

// Written straight into the surface row by row, clipped there: a face repaints several
// gradients, often reaching past the bottom edge, and building each whole block first
// doubled the writes and paid for rows nobody sees.
void PaintGradient(RasterSurface& s, int x, int y, int w, int h, Color c1, Color c2, int direction) {
  if (w < 1 || h < 1) return;
  const Channels a = SplitChannels(c1 & 0xFFFFFF);
  const Channels b = SplitChannels(c2 & 0xFFFFFF);
  const int firstRow = std::max(0, -y);
  const int endRow = std::min(h, s.Height() - y);
  if (direction != GradientHorizontal) {
    Ramp ramp(a, b, h - 1, firstRow);
    for (int row = firstRow; row < endRow; ++row, ramp.Next())
      s.FillRect({x, y + row, x + w, y + row + 1}, ramp.Value());
    return;
  }
  std::vector<std::uint32_t> columns(static_cast<std::size_t>(w));
  Ramp ramp(a, b, w - 1, 0);
  for (std::uint32_t& column : columns) {
    column = ToPixel(ramp.Value());
    ramp.Next();
  }
  for (int row = firstRow; row < endRow; ++row) s.CopyIn(x, y + row, w, 1, columns);
}

}  // namespace styled_button
