// A window holding one button made from a stored bag, shown and active: the fixture of
// the widget tests.
#pragma once

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>
#include <string_view>

#include "styled_button/persistence/bag_text_format.h"
#include "styled_button/qt/kova_button_widget.h"

namespace styled_button {

inline PropertyBag StoredBag(std::string_view text) {
  const ParseResult<PropertyBag> parsed = ParseBagText(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error();
  return parsed.ok() ? parsed.value() : PropertyBag{};
}

struct StoredButtonWindow {
  explicit StoredButtonWindow(std::string_view bag_text) {
    window.resize(300, 120);
    button = CreateKovaButtonWidget(StoredBag(bag_text), &window, "Command2");
    button->setGeometry(20, 20, 97, 25);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
  }
  QWidget window;
  KovaButtonWidget* button = nullptr;
};

}  // namespace styled_button
