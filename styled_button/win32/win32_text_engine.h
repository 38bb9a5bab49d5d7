// Text measured and drawn with GDI: DrawTextW into a device-independent bitmap that
// holds the face, so the caption is blended by the desktop's own font rendering.
// The last few captions drawn are kept with the pixels under them (a button
// draws the same caption over the same few looks again and again).
#pragma once

#include <windows.h>

#include <map>
#include <optional>
#include <string>

#include "styled_button/drawing/text_engine.h"
#include "styled_button/win32/drawing_memo.h"

namespace styled_button {

class Win32TextEngine : public TextEngine {
 public:
  Win32TextEngine() = default;
  ~Win32TextEngine() override;
  Win32TextEngine(const Win32TextEngine&) = delete;
  Win32TextEngine& operator=(const Win32TextEngine&) = delete;

  Rect Measure(std::string_view text, const FontSpec& font, const Rect& bounds, unsigned flags) override;
  void Draw(RasterSurface& surface, std::string_view text, const FontSpec& font, const Rect& rect, unsigned flags,
            Color color) override;
  bool HasFace(std::string_view faceName) override;

  // The GDI font a FontSpec draws with: sized in pixels at 96 per inch, as the
  // Qt host's, so both hosts lay out the same caption alike.
  static LOGFONTW LogFontOf(const FontSpec& font);

 private:
  struct Drawing {
    std::string text;
    FontSpec font;
    Rect device;  // the text's box in the surface's pixels
    unsigned flags = 0;
    Color color = 0;
    friend bool operator==(const Drawing&, const Drawing&) = default;
  };
  HFONT CachedFont(const FontSpec& font);
  // A memory DC with `font` selected, to measure with.
  HDC MeasuringDc(HFONT font);

  std::optional<FontSpec> last_spec_;
  HFONT last_font_ = nullptr;
  HDC measuring_dc_ = nullptr;
  HGDIOBJ measuring_previous_ = nullptr;
  std::map<std::string, bool, std::less<>> faces_;
  DrawingMemo<Drawing> drawings_;
};

// DrawTextW's flags for the control's text flags (mnemonics always shown).
UINT DrawTextFlagsOf(unsigned flags);

}  // namespace styled_button
