/*
 * Builds the gallery picture by painting one face per scheme, style and look into the grid that
 * GalleryLayout places. Each cell starts from its own fresh ButtonRecord, which gets the command
 * line's properties and flags and then the cell's look, so nothing carries from one cell to the
 * next. The QtTextEngine and the theme engine are shared across all cells. Each scheme block's
 * title, look headings and row labels are drawn after its cells, in the 12-pixel font and dark ink
 * that PaintGallery sets on the one painter.
 */
#include "gallery.h"

#include <QApplication>
#include <QPainter>

#include "face_image.h"
#include "gallery_layout.h"
#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/window_shape.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/painters/style_defaults.h"
#include "styled_button/painters/style_table.h"
#include "styled_button/persistence/persisted_properties.h"
#include "styled_button/qt/qt_text_engine.h"

namespace styled_button::preview {
namespace {

constexpr QRgb kLabelInk = 0xFF303030u;

// What a freshly created control holds once its style and then its scheme are chosen; both
// choices apply the style defaults.
ButtonRecord NewControl(int style, int scheme, const platform::SystemColors& colors) {
  ButtonRecord r;
  r.IsUnicodeSystem = true;
  r.Enabled = true;
  r.Caption = "kovabutton";
  r.Font = AmbientFont();
  r.PictureOpacity = 255;
  r.PictureOpacityOnOver = 255;
  r.PictureAlign = PictureLeftOfCaption;
  r.CaptionAlign = CaptionCentre;
  r.UseMaskColor = true;
  r.MaskColor = 0xE0E0E0;
  r.ButtonStyle = style;
  r.ColorScheme = scheme;
  ApplyStyleDefaults(r, colors);
  return r;
}

void ApplyCommandLine(ButtonRecord& r, const PreviewRequest& req) {
  for (const auto& [key, value] : req.properties.Entries()) {
    // The grid sets ButtonStyle and ColorScheme, and BackColor is applied only to the custom
    // scheme later, so a command-line value for any of these would otherwise override the cell's
    // place in the grid.
    if (KeysEqual(key, "ButtonStyle") || KeysEqual(key, "ColorScheme") || KeysEqual(key, "BackColor")) continue;
    const PersistedProperty* p = FindPersistedProperty(key);
    if (p != nullptr && p->store != nullptr) p->store(r, value);
  }
  // The flags are copied into every cell, and ApplyLook runs afterwards: LookFocused then forces
  // HasFocus and ContainerActive on, whatever was given here.
  r.PointerOver = req.pointerOver;
  r.ButtonHeld = req.buttonHeld;
  r.HasFocus = req.hasFocus;
  r.DefaultButton = req.defaultButton;
  r.ContainerActive = req.containerActive;
}

void ApplyLook(ButtonRecord& r, int look) {
  // Every look starts from StateNormal, so the State= argument never reaches the gallery. Hot and
  // down change only the paint state, while checked, disabled and focused change the record
  // itself.
  r.PaintState = StateNormal;
  switch (look) {
    case LookHot: r.PaintState = StateHot; break;
    case LookDown: r.PaintState = StateDown; break;
    case LookChecked:
      r.Mode = ModeCheck;
      r.Value = true;
      break;
    case LookDisabled: r.Enabled = false; break;
    case LookFocused:
      r.HasFocus = true;
      r.ContainerActive = true;
      break;
    default: break;
  }
}

// The face as the control shows it: the style's window shape first, as choosing the style
// sets it, then the one redraw path.
QImage PaintCell(ButtonRecord& r, const GalleryLayout& layout, TextEngine& text, ThemeEngine& theme,
                 const platform::SystemColors& colors) {
  RasterSurface surface(layout.CellWidth(), layout.CellHeight());
  surface.SetBackgroundColor(ResolveColor(colors, SystemColor(platform::kColorButtonFace)));
  // The record's size and FaceRect come from the cell-sized surface and are filled in before
  // ApplyWindowShape and RepaintFace receive the record.
  r.W = RoundEven(surface.ScaleWidth());
  r.H = RoundEven(surface.ScaleHeight());
  r.FaceRect = {0, 0, r.W, r.H};
  ApplyWindowShape(r, surface);
  PaintContext ctx{r, surface, text, &theme, colors, true};
  RepaintFace(ctx);
  return FaceImage(surface);
}

// The BackColor the custom scheme's cells paint from.
Color CustomBack(const PreviewRequest& req) {
  // Only an int32 BackColor counts; a missing entry, or one held as another kind, falls back to
  // kGalleryCustomBack.
  const BagValue* given = req.properties.Find("BackColor");
  return given != nullptr && std::holds_alternative<std::int32_t>(*given) ? std::get<std::int32_t>(*given)
                                                                          : kGalleryCustomBack;
}

QString SchemeTitle(int scheme, const PreviewRequest& req) {
  // kSchemeNames is indexed directly, so scheme must be below kSchemeCount, as the caller's loop
  // ensures.
  QString title = QStringLiteral("ColorScheme %1: %2").arg(scheme).arg(QLatin1String(kSchemeNames[scheme]));
  if (scheme != SchemeCustom) return title;
  // The hex is padded to six digits, so a BackColor of 255 prints as &H0000FF. rightJustified does
  // not truncate, so a negative value prints all eight digits.
  const QString hex = QString::number(static_cast<uint>(CustomBack(req)), 16).toUpper();
  return title + QStringLiteral(" (BackColor &H%1)").arg(hex.rightJustified(6, QLatin1Char('0')));
}

void PaintLabels(QPainter& painter, const GalleryLayout& layout, int scheme, const QString& title) {
  const GalleryPoint block = layout.Block(scheme);
  QFont bold = painter.font();
  bold.setBold(true);
  // save and restore keep the bold font to the title; the headings and row labels use the
  // painter's plain 12-pixel font.
  painter.save();
  painter.setFont(bold);
  painter.drawText(QRect(block.x, block.y, layout.BlockWidth(), GalleryLayout::kTitleHeight),
                   Qt::AlignLeft | Qt::AlignTop, title);
  painter.restore();
  for (int look = 0; look < kLookCount; ++look) {
    const GalleryPoint h = layout.Heading(scheme, look);
    painter.drawText(QRect(h.x, h.y, layout.CellWidth(), GalleryLayout::kHeadingHeight),
                     Qt::AlignHCenter | Qt::AlignTop, QLatin1String(kLookNames[look]));
  }
  for (int style = 0; style < kStyleCount; ++style) {
    const GalleryPoint l = layout.Label(scheme, style);
    // The label box stops kGap short of the first cell column, so long style names are clipped
    // before they reach a face.
    painter.drawText(QRect(l.x, l.y, GalleryLayout::kLabelWidth - GalleryLayout::kGap, layout.CellHeight()),
                     Qt::AlignLeft | Qt::AlignVCenter,
                     QStringLiteral("%1 %2").arg(style).arg(QLatin1String(StyleRowOf(style).name)));
  }
}

}  // namespace

QImage PaintGallery(const PreviewRequest& req, const platform::SystemColors& colors, ThemeEngine& theme) {
  const GalleryLayout layout(req.width, req.height);
  QImage gallery(layout.Width(), layout.Height(), QImage::Format_ARGB32);
  // The transparent corners from FaceImage let this backdrop show through, and that is what the
  // checker looks for at rounded corners.
  gallery.fill(QColor::fromRgba(kGalleryBackground));
  QPainter painter(&gallery);
  QFont font = QApplication::font();
  // A fixed pixel size keeps the label text, and the ink the checker counts, independent of the
  // desktop's DPI.
  font.setPixelSize(12);
  painter.setFont(font);
  painter.setPen(QColor::fromRgba(kLabelInk));

  QtTextEngine text;
  for (int scheme = 0; scheme < kSchemeCount; ++scheme) {
    for (int style = 0; style < kStyleCount; ++style) {
      for (int look = 0; look < kLookCount; ++look) {
        // A new record for every cell means a look such as disabled or checked cannot leak into
        // the next cell.
        ButtonRecord r = NewControl(style, scheme, colors);
        ApplyCommandLine(r, req);
        // A custom scheme is what a color of one's own gives, set after the style was chosen.
        if (scheme == SchemeCustom) r.BackColor = CustomBack(req);
        ApplyLook(r, look);
        const GalleryPoint cell = layout.Cell(scheme, style, look);
        painter.drawImage(cell.x, cell.y, PaintCell(r, layout, text, theme, colors));
      }
    }
    PaintLabels(painter, layout, scheme, SchemeTitle(scheme, req));
  }
  painter.end();
  // The conversion drops alpha; every pixel is already opaque because the backdrop was filled with
  // full alpha before anything was drawn.
  return gallery.convertToFormat(QImage::Format_RGB32);
}

}  // namespace styled_button::preview
