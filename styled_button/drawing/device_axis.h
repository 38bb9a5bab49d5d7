// Where the face's logical pixels land on the device's pixels, along one axis. The face
// is laid out in logical pixels and held at the device's resolution. Near both ends, where
// the frames, edges and corner dots of every style lie, each logical pixel takes the same
// whole number of device pixels (its stroke width), so no line comes out thicker than its
// neighbour; the middle, mostly fill and caption, takes up what is left. Logical pixels
// tile the device without gaps or overlaps, and whole-number ratios map exactly.
#pragma once

namespace styled_button {

class DeviceAxis {
 public:
  DeviceAxis() = default;
  DeviceAxis(int logical, float scale);

  // Device pixels along the axis.
  int Extent() const { return extent_; }
  // Device pixels a one-pixel line takes.
  int Stroke() const { return stroke_; }
  bool Identity() const { return identity_; }

  // The device position of the boundary before logical pixel x; logical pixel x covers
  // [At(x), At(x + 1)). Positions outside the axis continue at the stroke width.
  int At(int x) const { return identity_ ? x : Map(x); }

 private:
  int Map(int x) const;

  int logical_ = 0;
  int extent_ = 0;
  int stroke_ = 1;
  int band_ = 0;  // logical pixels at each end mapped at the stroke width
  bool identity_ = true;
};

}  // namespace styled_button
