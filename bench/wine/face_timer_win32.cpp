// The Windows side of the face benchmark, run under Wine by wine_face_bench:
// it times the control's full repaint of a face against the visual-styles
// library drawing a push button of the same size, caption and state (its
// background with DrawThemeBackground, its caption with DrawThemeText, as the
// system's themed button paints itself), in this one process, and answers
// each request on standard output:
//   theme                        -> "themed <name>" or "classic"
//   face STYLE STATE BLOCKS      -> a new control's face ("kovabutton", blue scheme)
//   tarvik STATE BLOCKS          -> tarvik's "Tambah web" button (style 8, white)
// each answered with "OURS PEER": seconds per repaint, the median of BLOCKS
// blocks of each side, taken in turns, so that both see the same load.
#include <windows.h>

#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "styled_button/drawing/color_arithmetic.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/painters/style_defaults.h"
#include "styled_button/painters/window_shape.h"
#include "styled_button/win32/face_bitmap.h"
#include "styled_button/win32/win32_system_colors.h"
#include "styled_button/win32/win32_text_engine.h"
#include "styled_button/win32/win32_theme_engine.h"
#include "platform/utf16_text.h"

namespace {

using namespace styled_button;

constexpr int kWidth = 97;
constexpr int kHeight = 25;
constexpr int kRepaintsPerBlock = 4;

FontSpec CaptionFont() { return DialogFont(); }

// A face as the control stands after its style was chosen: defaults applied,
// window shape set.
class OurFace {
 public:
  OurFace(int style, int scheme, std::uint32_t back_color, const char* caption)
      : colors_(DesktopSystemColors()), surface_(kWidth, kHeight) {
    record_.ButtonStyle = style;
    record_.ColorScheme = scheme;
    record_.Enabled = true;
    record_.CaptionAlign = CaptionCentre;
    record_.Caption = caption;
    record_.Font = CaptionFont();
    record_.BackColor = back_color;  // kept by the custom scheme, replaced by the others
    ApplyStyleDefaults(record_, colors_);
    surface_.SetBackgroundColor(ResolveColor(colors_, SystemColor(platform::kColorButtonFace)));
    record_.W = RoundEven(surface_.ScaleWidth());
    record_.H = RoundEven(surface_.ScaleHeight());
    ApplyWindowShape(record_, surface_);
  }

  void Repaint(int paint_state) {
    record_.PaintState = paint_state;
    RepaintFace(context_);
  }

 private:
  platform::SystemColors colors_;
  ButtonRecord record_;
  RasterSurface surface_;
  Win32TextEngine text_;
  Win32ThemeEngine theme_;
  PaintContext context_{record_, surface_, text_, &theme_, colors_, true};
};

// The system's push button of the same size, drawn into a bitmap as its paint
// does: themed where a visual style is active, classic otherwise.
class PushButtonFace {
 public:
  explicit PushButtonFace(const char* caption) : caption_(platform::Widen(caption)), surface_(kWidth, kHeight) {
    const LOGFONTW log = Win32TextEngine::LogFontOf(CaptionFont());
    font_ = CreateFontIndirectW(&log);
    theme_ = IsAppThemed() ? OpenThemeData(nullptr, L"BUTTON") : nullptr;
  }
  ~PushButtonFace() {
    if (theme_ != nullptr) CloseThemeData(theme_);
    DeleteObject(font_);
  }
  PushButtonFace(const PushButtonFace&) = delete;
  PushButtonFace& operator=(const PushButtonFace&) = delete;

  void Repaint(int paint_state) {
    const int state = paint_state == StateHot ? PBS_HOT : paint_state == StateDown ? PBS_PRESSED : PBS_NORMAL;
    RECT box = {0, 0, kWidth, kHeight};
    HDC dc = bitmap_.dc();
    FillRect(dc, &box, GetSysColorBrush(COLOR_BTNFACE));
    HGDIOBJ old_font = SelectObject(dc, font_);
    const UINT text_flags = DT_CENTER | DT_VCENTER | DT_SINGLELINE;
    if (theme_ != nullptr) {
      DrawThemeBackground(theme_, dc, BP_PUSHBUTTON, state, &box, nullptr);
      RECT content = box;
      GetThemeBackgroundContentRect(theme_, dc, BP_PUSHBUTTON, state, &box, &content);
      DrawThemeText(theme_, dc, BP_PUSHBUTTON, state, caption_.c_str(), -1, text_flags, 0, &content);
    } else {
      DrawFrameControl(dc, &box, DFC_BUTTON, DFCS_BUTTONPUSH | (state == PBS_PRESSED ? DFCS_PUSHED : 0));
      SetBkMode(dc, TRANSPARENT);
      DrawTextW(dc, caption_.c_str(), -1, &box, text_flags);
    }
    SelectObject(dc, old_font);
    GdiFlush();
  }

  std::string ThemeName() const {
    if (theme_ == nullptr) return "classic";
    wchar_t file[MAX_PATH] = {};
    GetCurrentThemeName(file, MAX_PATH, nullptr, 0, nullptr, 0);
    const wchar_t* name = std::wcsrchr(file, L'\\');
    std::string narrow;
    for (const wchar_t* c = name ? name + 1 : file; *c; ++c) narrow += static_cast<char>(*c < 128 ? *c : '?');
    return "themed " + narrow;
  }

 private:
  std::wstring caption_;
  RasterSurface surface_;
  FaceBitmap bitmap_{surface_};
  HFONT font_ = nullptr;
  HTHEME theme_ = nullptr;
};

double Now() {
  static const double frequency = [] {
    LARGE_INTEGER f;
    QueryPerformanceFrequency(&f);
    return static_cast<double>(f.QuadPart);
  }();
  LARGE_INTEGER t;
  QueryPerformanceCounter(&t);
  return static_cast<double>(t.QuadPart) / frequency;
}

template <typename Face>
double TimeBlock(Face& face, int paint_state) {
  const double start = Now();
  for (int i = 0; i < kRepaintsPerBlock; ++i) face.Repaint(paint_state);
  return (Now() - start) / kRepaintsPerBlock;
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// The median of each side, so that a block the machine interrupted counts no
// more than any other.
void TimeInTurns(OurFace& ours, PushButtonFace& peer, int paint_state, int blocks) {
  std::vector<double> our_times, peer_times;
  for (int i = 0; i < std::max(1, blocks); ++i) {
    our_times.push_back(TimeBlock(ours, paint_state));
    peer_times.push_back(TimeBlock(peer, paint_state));
  }
  std::printf("%.9f %.9f\n", Median(our_times), Median(peer_times));
}

bool Answer(const char* request) {
  int style = 0, state = 0, blocks = 0;
  if (std::strncmp(request, "theme", 5) == 0) {
    const PushButtonFace peer("kovabutton");
    std::printf("%s\n", peer.ThemeName().c_str());
  } else if (std::sscanf(request, "face %d %d %d", &style, &state, &blocks) == 3) {
    OurFace ours(style, SchemeBlue, 0, "kovabutton");
    PushButtonFace peer("kovabutton");
    TimeInTurns(ours, peer, state, blocks);
  } else if (std::sscanf(request, "tarvik %d %d", &state, &blocks) == 2) {
    OurFace ours(StyleWarmBands, SchemeCustom, 0xFFFFFF, "Tambah web");
    PushButtonFace peer("Tambah web");
    TimeInTurns(ours, peer, state, blocks);
  } else {
    return false;
  }
  return std::fflush(stdout) == 0;
}

}  // namespace

int main() {
  char request[128];
  while (std::fgets(request, sizeof request, stdin) != nullptr) {
    if (!Answer(request)) {
      std::printf("error: %s", request);
      return 1;
    }
  }
  return 0;
}
