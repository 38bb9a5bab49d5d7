// kovabutton-preview: paints one button face, as a stored layout would configure it,
// into a PNG (Out=), and/or the gallery of every style (Gallery=). Prints nothing on success.
#include <QApplication>
#include <QImage>
#include <cstdio>
#include <memory>

#include "face_image.h"
#include "gallery.h"
#include "platform/qt/desktop_palette.h"
#include "preview_arguments.h"
#include "styled_button/painters/repaint_face.h"
#include "styled_button/qt/qt_text_engine.h"
#include "styled_button/qt/qt_theme_engine.h"
#include "styled_button/record/twips.h"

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

  const platform::SystemColors colors = platform::DesktopSystemColors();
  PreviewThemeEngine theme(req.themes);
  if (!req.gallery.empty() &&
      !preview::PaintGallery(req, colors, theme).save(QString::fromStdString(req.gallery), "PNG")) {
    return Fail("cannot write \"" + req.gallery + "\"");
  }
  if (req.out.empty()) return 0;

  ButtonRecord record = preview::RecordFromLayout(req.properties, colors);
  ApplyFlags(record, req);
  // A size below the control's smallest grows to it, as the control grows itself.
  RasterSurface surface(ControlSidePixels(req.width), ControlSidePixels(req.height));
  surface.SetBackgroundColor(static_cast<Color>(colors.ByIndex(platform::kColorButtonFace).value_or(0xFFFFFF)));
  QtTextEngine text;
  PaintContext ctx{record, surface, text, &theme, colors, true};
  RepaintFace(ctx);

  if (!preview::FaceImage(surface).save(QString::fromStdString(req.out), "PNG")) {
    return Fail("cannot write \"" + req.out + "\"");
  }
  return 0;
}
