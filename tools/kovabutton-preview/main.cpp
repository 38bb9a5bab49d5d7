// kovabutton-preview: paints one button face, as a stored layout would configure it,
// into a PNG. Prints nothing on success.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <memory>

#include "platform/qt/desktop_palette.h"
#include "preview_arguments.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/qt/qt_theme_engine.h"
#include "styled_button/repaint_face.h"

namespace {

using namespace styled_button;

// The desktop's theme engine, with the themes question answered by the command line when given.
class PreviewThemeEngine : public QtThemeEngine {
 public:
  explicit PreviewThemeEngine(std::optional<bool> themes) : themes_(themes) {}
  bool IsAppThemed() override { return themes_ ? *themes_ : QtThemeEngine::IsAppThemed(); }

 private:
  std::optional<bool> themes_;
};

void ApplyFlags(ButtonRecord& r, const preview::PreviewRequest& req) {
  r.PointerOver = req.pointerOver;
  r.ButtonHeld = req.buttonHeld;
  r.HasFocus = req.hasFocus;
  r.DefaultButton = req.defaultButton;
  r.ContainerActive = req.containerActive;
  r.PaintState = req.state;
}

// The face as an image; pixels outside the window shape are fully transparent.
QImage FaceImage(const RasterSurface& s) {
  QImage image(s.Width(), s.Height(), QImage::Format_ARGB32);
  for (int y = 0; y < s.Height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
    const std::uint32_t* bits = s.Bits() + static_cast<std::size_t>(y) * s.Width();
    for (int x = 0; x < s.Width(); ++x) line[x] = s.InWindowRegion(x, y) ? (bits[x] | 0xFF000000u) : 0u;
  }
  return image;
}

// Success prints nothing: the toolkit's own notices are dropped, the tool's errors go to stderr.
void DropToolkitNotices(QtMsgType type, const QMessageLogContext&, const QString& message) {
  if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", qPrintable(message));
}

int Fail(const std::string& message) {
  std::fprintf(stderr, "kovabutton-preview: %s\n", message.c_str());
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
      qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  qInstallMessageHandler(DropToolkitNotices);
  QApplication app(argc, argv);
  const std::vector<std::string> args(argv + 1, argv + argc);
  const auto parsed = preview::ParseArguments(args);
  if (!parsed.request) return Fail(parsed.error);
  const preview::PreviewRequest& req = *parsed.request;

  const platform::SystemColours colours = platform::DesktopSystemColours();
  ButtonRecord record = preview::RecordFromLayout(req.properties, colours);
  ApplyFlags(record, req);
  RasterSurface surface(req.width, req.height);
  surface.SetBackgroundColour(static_cast<Colour>(colours.ByIndex(platform::kColourButtonFace).value_or(0xFFFFFF)));
  QtTextEngine text;
  PreviewThemeEngine theme(req.themes);
  PaintContext ctx{record, surface, text, &theme, colours, true};
  RepaintFace(ctx);

  if (!FaceImage(surface).save(QString::fromStdString(req.out), "PNG")) {
    return Fail("cannot write \"" + req.out + "\"");
  }
  return 0;
}
