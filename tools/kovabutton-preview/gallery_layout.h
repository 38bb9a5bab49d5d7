// Where the gallery puts things: one block per color scheme, two blocks across; in each
// block a title, one column per look and one row per ButtonStyle with its label on the
// left. Shared by the painter and by the checker that reads the picture back.
#pragma once

#include "styled_button/record/button_record.h"

namespace styled_button::preview {

// The looks shown side by side for every style.
enum GalleryLook : int { LookNormal, LookHot, LookDown, LookChecked, LookDisabled, LookFocused, kLookCount };
inline constexpr int kSchemeCount = 4;

inline constexpr const char* kLookNames[kLookCount] = {"normal", "hot", "down", "checked", "disabled", "focused"};
inline constexpr const char* kSchemeNames[kSchemeCount] = {"blue", "olive", "silver", "custom"};

// The gallery's own backdrop, where window-shape corners show it; an off-white that no face
// paints, so a reader can tell the two apart.
inline constexpr unsigned kGalleryBackground = 0xFFFCFCFAu;  // ARGB
// The custom scheme paints from BackColor; the gallery picks one unless BackColor= is given.
inline constexpr Color kGalleryCustomBack = 0xC8E6C8;  // 0x00BBGGRR: a pale green

struct GalleryPoint {
  int x = 0;
  int y = 0;
};

class GalleryLayout {
 public:
  static constexpr int kMargin = 16;
  static constexpr int kGap = 6;
  static constexpr int kLabelWidth = 112;
  static constexpr int kTitleHeight = 24;
  static constexpr int kHeadingHeight = 18;
  static constexpr int kBlocksAcross = 2;

  constexpr GalleryLayout(int cellWidth, int cellHeight) : cellWidth_(cellWidth), cellHeight_(cellHeight) {}

  constexpr int CellWidth() const { return cellWidth_; }
  constexpr int CellHeight() const { return cellHeight_; }
  constexpr int BlockWidth() const { return kLabelWidth + kLookCount * (cellWidth_ + kGap); }
  constexpr int BlockHeight() const { return kTitleHeight + kHeadingHeight + kStyleCount * (cellHeight_ + kGap); }
  constexpr int Width() const { return kMargin + kBlocksAcross * (BlockWidth() + kMargin); }
  constexpr int Height() const {
    constexpr int blocksDown = (kSchemeCount + kBlocksAcross - 1) / kBlocksAcross;
    return kMargin + blocksDown * (BlockHeight() + kMargin);
  }

  constexpr GalleryPoint Block(int scheme) const {
    return {kMargin + (scheme % kBlocksAcross) * (BlockWidth() + kMargin),
            kMargin + (scheme / kBlocksAcross) * (BlockHeight() + kMargin)};
  }
  // Top left of the column heading of `look`.
  constexpr GalleryPoint Heading(int scheme, int look) const {
    const GalleryPoint b = Block(scheme);
    return {b.x + kLabelWidth + look * (cellWidth_ + kGap), b.y + kTitleHeight};
  }
  // Top left of the row label of `style`; the label is kLabelWidth wide and a cell high.
  constexpr GalleryPoint Label(int scheme, int style) const {
    const GalleryPoint b = Block(scheme);
    return {b.x, b.y + kTitleHeight + kHeadingHeight + style * (cellHeight_ + kGap)};
  }
  constexpr GalleryPoint Cell(int scheme, int style, int look) const {
    return {Heading(scheme, look).x, Label(scheme, style).y};
  }

 private:
  int cellWidth_;
  int cellHeight_;
};

}  // namespace styled_button::preview
