// The Qt form builder where a window cannot be built whole, where it
// places a window that has an owner, and the pictures of a window's icon.
#include <QDialog>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QScreen>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "forms/qt/form_builder.h"

namespace forms {
namespace {

WindowLayout Plain(const char* name, StartUpPosition start_up) {
  WindowLayout layout;
  layout.name = name;
  layout.client_width = 1500;
  layout.client_height = 750;
  layout.start_up = start_up;
  return layout;
}

// A control the factory would not make: the window is refused, naming it.
TEST(FormBuilder, AControlThatCannotBeMadeRefusesTheWindowByName) {
  WindowLayout layout = Plain("Owner", StartUpPosition::kCenterScreen);
  ControlLayout button;
  button.name = "cmdOK";
  button.kind = ControlKind::kKovaButton;
  button.place = {120, 120, 900, 375};
  layout.controls.push_back(button);
  QWidget window;
  Form form;
  const ButtonFactory refused = [](const ControlLayout&, QWidget*) -> QWidget* { return nullptr; };
  EXPECT_EQ(BuildForm(window, layout, refused, form), "Owner: the control cmdOK could not be created");
}

TEST(FormBuilder, AWindowCentredOnItsOwnerOpensOverIt) {
  QWidget owner;
  Form owner_form;
  ASSERT_EQ(BuildForm(owner, Plain("Owner", StartUpPosition::kCenterScreen), {}, owner_form), "");
  owner.move(10, 20);
  QDialog dialog(&owner);
  Form dialog_form;
  ASSERT_EQ(BuildForm(dialog, Plain("Dialog", StartUpPosition::kCenterOwner), {}, dialog_form), "");
  const QRect area = owner.frameGeometry();
  EXPECT_EQ(dialog.pos(), QPoint(area.x() + (area.width() - 100) / 2, area.y() + (area.height() - 50) / 2));

  // Without an owner the same position centres on the screen.
  QWidget alone;
  Form alone_form;
  ASSERT_EQ(BuildForm(alone, Plain("Alone", StartUpPosition::kCenterOwner), {}, alone_form), "");
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  EXPECT_EQ(alone.pos(), QPoint(screen.x() + (screen.width() - 100) / 2, screen.y() + (screen.height() - 50) / 2));
}

// Each picture is one size of the icon, whatever its name says of its format:
// read as named, and where the name misleads or says nothing, by its content.
TEST(FormBuilder, TheIconHoldsEveryPictureTheLayoutNames) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const struct {
    const char* name;
    int side;
  } pictures[] = {{"named.png", 16}, {"unnamed", 24}, {"misnamed.bmp", 32}};
  WindowLayout layout = Plain("Iconic", StartUpPosition::kCenterScreen);
  for (const auto& picture : pictures) {
    QImage image(picture.side, picture.side, QImage::Format_ARGB32);
    image.fill(QColor(0x33, 0x66, 0x99));
    const QString path = folder.filePath(QString::fromLatin1(picture.name));
    ASSERT_TRUE(image.save(path, "PNG"));
    layout.icon.push_back(path.toStdString());
  }
  QWidget window;
  Form form;
  ASSERT_EQ(BuildForm(window, layout, {}, form), "");
  EXPECT_EQ(window.windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}}));
  EXPECT_EQ(window.windowIcon().pixmap(24).toImage().pixelColor(12, 12), QColor(0x33, 0x66, 0x99));
}

}  // namespace
}  // namespace forms
