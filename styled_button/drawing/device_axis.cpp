#include "styled_button/drawing/device_axis.h"

#include <algorithm>
#include <cmath>

namespace styled_button {
namespace {

// Logical pixels at each end that keep whole strokes: the deepest frame any style draws.
constexpr int kFrameBand = 4;

int RoundHalfUp(double v) { return static_cast<int>(std::floor(v + 0.5)); }

}  // namespace

DeviceAxis::DeviceAxis(int logical, float scale) : logical_(std::max(0, logical)) {
  if (!(scale > 0.0f) || !std::isfinite(scale)) scale = 1.0f;
  extent_ = std::max(0, RoundHalfUp(static_cast<double>(logical_) * scale));
  stroke_ = std::max(1, RoundHalfUp(scale));
  band_ = std::min({kFrameBand, logical_ / 2, extent_ / (2 * stroke_)});
  // the middle keeps at least one device pixel for each of its logical pixels
  if (stroke_ > 1) band_ = std::min(band_, std::max(0, extent_ - logical_) / (2 * (stroke_ - 1)));
  identity_ = extent_ == logical_ && stroke_ == 1;
}

int DeviceAxis::Map(int x) const {
  if (x <= band_) return x * stroke_;
  if (x >= logical_ - band_) return extent_ + (x - logical_) * stroke_;
  const long long first = static_cast<long long>(band_) * stroke_;
  const long long room = extent_ - 2 * first;
  const long long span = logical_ - 2 * band_;
  return static_cast<int>(first + ((x - band_) * room * 2 + span) / (2 * span));
}

}  // namespace styled_button
