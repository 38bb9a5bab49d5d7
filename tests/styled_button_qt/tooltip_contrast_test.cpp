// A tooltip with a back color of the button's own reads on a dark desktop too: the
// desktop's near-white tooltip text gives way where it would vanish.
#include <QApplication>
#include <QImage>
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "platform/color_contrast.h"
#include "styled_button/qt/tooltip_window.h"
#include "tests/support/picture_contrast.h"

namespace styled_button {
namespace {

TEST(TooltipContrast, OwnBackColorKeepsTheTextReadable) {
  const QPalette saved = QApplication::palette();
  QPalette dark = saved;
  dark.setColor(QPalette::ToolTipBase, QColor(0x1E, 0x1E, 0x1E));
  dark.setColor(QPalette::ToolTipText, QColor(0xEE, 0xEE, 0xEC));
  QApplication::setPalette(dark);
  for (const std::uint32_t back : {0xE1FFFFu, 0x000000u, 0xFFFFFFu, 0x00FFFFu}) {
    QWidget surface;
    TooltipSpec wanted;
    wanted.text = "Adds the typed name";
    wanted.back_color = static_cast<Color>(back);
    std::unique_ptr<QWidget> tooltip(MakeTooltipWindow(&surface, wanted));
    const QImage shown = tooltip->grab().toImage();
    // inside the border and clear of the drop shadow
    const QRect inside = QRect(QPoint(0, 0), tooltip->size()).adjusted(3, 3, -8, -8);
    EXPECT_GE(test_support::TextContrast(shown, inside), platform::kReadableContrast) << std::hex << back;
  }
  QApplication::setPalette(saved);
}

}  // namespace
}  // namespace styled_button
