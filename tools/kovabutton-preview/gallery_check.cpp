// Reads back a gallery written with the default 97 x 25 faces and checks what a reader of
// the picture relies on: the grid's size, a painted face in every cell, the window shape
// (rounded styles show the backdrop at their corners, square ones do not), looks and schemes
// that really differ, and labels beside every row. Prints each fault; exit 1 on any.
#include <QImage>
#include <cstdio>
#include <string>

#include "gallery_layout.h"
#include "styled_button/painters/style_table.h"

namespace {

using namespace styled_button;
using namespace styled_button::preview;

constexpr GalleryLayout kLayout(97, 25);

int faults = 0;

void Fault(const std::string& what) {
  std::fprintf(stderr, "gallery check: %s\n", what.c_str());
  ++faults;
}

std::string Where(int scheme, int style, int look) {
  return std::string("scheme ") + kSchemeNames[scheme] + ", style " + std::to_string(style) + " " +
         StyleRowOf(style).name + ", " + kLookNames[look];
}

// Pixels clearly darker than the backdrop: label and heading text.
int InkIn(const QImage& image, int x0, int y0, int w, int h) {
  int ink = 0;
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) ink += qGray(image.pixel(x, y)) < 200 ? 1 : 0;
  }
  return ink;
}

int BackdropIn(const QImage& image, const GalleryPoint& c) {
  int backdrop = 0;
  for (int y = c.y; y < c.y + kLayout.CellHeight(); ++y) {
    for (int x = c.x; x < c.x + kLayout.CellWidth(); ++x) backdrop += image.pixel(x, y) == kGalleryBackground ? 1 : 0;
  }
  return backdrop;
}

bool SameCell(const QImage& image, int scheme1, int look1, int scheme2, int look2, int style) {
  const GalleryPoint a = kLayout.Cell(scheme1, style, look1);
  const GalleryPoint b = kLayout.Cell(scheme2, style, look2);
  for (int y = 0; y < kLayout.CellHeight(); ++y) {
    for (int x = 0; x < kLayout.CellWidth(); ++x) {
      if (image.pixel(a.x + x, a.y + y) != image.pixel(b.x + x, b.y + y)) return false;
    }
  }
  return true;
}

// The styles whose faces take a color of their own in each scheme.
bool SchemeColored(const StyleRow& row) { return row.back.blue && row.back.olive && row.back.silver; }

void CheckCells(const QImage& image) {
  for (int scheme = 0; scheme < kSchemeCount; ++scheme) {
    for (int style = 0; style < kStyleCount; ++style) {
      for (int look = 0; look < kLookCount; ++look) {
        const GalleryPoint c = kLayout.Cell(scheme, style, look);
        // Rounded corners leave a few pixels of backdrop; a missing face leaves all of them.
        if (BackdropIn(image, c) > kLayout.CellWidth() * kLayout.CellHeight() / 20) {
          Fault(Where(scheme, style, look) + ": no face painted");
        }
        const StyleRow& row = StyleRowOf(style);
        if (!row.cornerPixelShowsShape) continue;
        const bool backdrop = image.pixel(c.x, c.y) == kGalleryBackground;
        // Rounded corners show the backdrop; square ones do not.
        if (backdrop != (row.corner != 0)) {
          Fault(Where(scheme, style, look) +
                (backdrop ? ": square face shows the backdrop at its corner" : ": rounded face covers its corner"));
        }
      }
      if (SameCell(image, scheme, LookNormal, scheme, LookDown, style))
        Fault(Where(scheme, style, LookDown) + " looks normal");
      if (SameCell(image, scheme, LookNormal, scheme, LookDisabled, style)) {
        Fault(Where(scheme, style, LookDisabled) + " looks normal");
      }
      if (StyleRowOf(style).marksFocus && SameCell(image, scheme, LookNormal, scheme, LookFocused, style)) {
        Fault(Where(scheme, style, LookFocused) + " looks normal");
      }
      const GalleryPoint label = kLayout.Label(scheme, style);
      if (InkIn(image, label.x, label.y, GalleryLayout::kLabelWidth, kLayout.CellHeight()) < 20) {
        Fault(Where(scheme, style, LookNormal) + ": row has no label");
      }
    }
  }
}

void CheckSchemes(const QImage& image) {
  for (int style = 0; style < kStyleCount; ++style) {
    const StyleRow& row = StyleRowOf(style);
    if (SchemeColored(row)) {
      for (int a = SchemeBlue; a <= SchemeSilver; ++a) {
        for (int b = a + 1; b <= SchemeSilver; ++b) {
          if (SameCell(image, a, LookNormal, b, LookNormal, style)) {
            Fault(Where(b, style, LookNormal) + " looks like scheme " + kSchemeNames[a]);
          }
        }
      }
    }
    if (!row.drawnByTheme && SameCell(image, SchemeBlue, LookNormal, SchemeCustom, LookNormal, style)) {
      Fault(Where(SchemeCustom, style, LookNormal) + " ignores its BackColor");
    }
  }
  for (int scheme = 0; scheme < kSchemeCount; ++scheme) {
    const GalleryPoint b = kLayout.Block(scheme);
    if (InkIn(image, b.x, b.y, kLayout.BlockWidth(), GalleryLayout::kTitleHeight) < 40) {
      Fault(std::string("scheme ") + kSchemeNames[scheme] + ": no title");
    }
    const GalleryPoint h = kLayout.Heading(scheme, 0);
    if (InkIn(image, h.x, h.y, kLookCount * (kLayout.CellWidth() + GalleryLayout::kGap),
              GalleryLayout::kHeadingHeight) < kLookCount * 15) {
      Fault(std::string("scheme ") + kSchemeNames[scheme] + ": no look headings");
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: kovabutton-gallery-check GALLERY.png\n");
    return 2;
  }
  const QImage image = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_ARGB32);
  if (image.isNull()) {
    std::fprintf(stderr, "gallery check: cannot read %s\n", argv[1]);
    return 1;
  }
  if (image.width() != kLayout.Width() || image.height() != kLayout.Height()) {
    std::fprintf(stderr, "gallery check: %d x %d, expected %d x %d\n", image.width(), image.height(), kLayout.Width(),
                 kLayout.Height());
    return 1;
  }
  CheckCells(image);
  CheckSchemes(image);
  return faults == 0 ? 0 : 1;
}
