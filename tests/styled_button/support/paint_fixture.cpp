/*
 * Support for paint tests: a builder for solid pictures, and a surface comparison that reports the
 * first differing pixel and writes both images as binary PPM into TEST_OUTPUT_DIR, or into the
 * current folder when that variable is unset.
 */
#include "paint_fixture.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace styled_button::testing {

Picture SolidPicture(PictureKind kind, int w, int h, std::uint32_t argb, bool alpha) {
  Picture p;
  p.kind = kind;
  p.width = w;
  p.height = h;
  p.hasAlpha = alpha;
  // The product is taken in size_t, and every pixel gets the same 0xAARRGGBB word.
  p.pixels.assign(static_cast<std::size_t>(w) * h, argb);
  return p;
}

namespace {

void WritePpm(const RasterSurface& s, const std::string& path) {
  std::ofstream out(path, std::ios::binary);
  out << "P6\n" << s.Width() << " " << s.Height() << "\n255\n";
  for (int y = 0; y < s.Height(); ++y) {
    for (int x = 0; x < s.Width(); ++x) {
      const Channels c = SplitChannels(s.GetPixel(x, y));
      // PPM keeps only red, green and blue, so differences in other bits of a pixel do not show in
      // the written images.
      out.put(static_cast<char>(c.r)).put(static_cast<char>(c.g)).put(static_cast<char>(c.b));
    }
  }
}

std::string OutputFolder() {
  const char* dir = std::getenv("TEST_OUTPUT_DIR");
  return dir != nullptr ? dir : ".";
}

}  // namespace

std::string CompareSurfaces(const RasterSurface& actual, const RasterSurface& expected, const std::string& name) {
  std::ostringstream diff;
  if (actual.Width() != expected.Width() || actual.Height() != expected.Height()) {
    diff << "size " << actual.Width() << "x" << actual.Height() << " vs " << expected.Width() << "x"
         << expected.Height();
  } else {
    // The row loop stops as soon as diff has text, and the break ends the column loop, so only the
    // first differing pixel in row order is described.
    for (int y = 0; y < actual.Height() && diff.tellp() == 0; ++y) {
      for (int x = 0; x < actual.Width(); ++x) {
        if (actual.GetPixel(x, y) != expected.GetPixel(x, y)) {
          diff << std::hex << "pixel (" << std::dec << x << ", " << y << ") is 0x" << std::hex << actual.GetPixel(x, y)
               << ", expected 0x" << expected.GetPixel(x, y);
          break;
        }
      }
    }
  }
  // An empty stream means the surfaces match, and no files are written.
  if (diff.tellp() == 0) return {};
  const std::string base = OutputFolder() + "/" + name;
  WritePpm(actual, base + ".actual.ppm");
  WritePpm(expected, base + ".expected.ppm");
  diff << " (images written to " << base << ".*.ppm)";
  return diff.str();
}

}  // namespace styled_button::testing
