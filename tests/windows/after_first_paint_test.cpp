// The work a window's presenter asks for once the window is up (tarvik's
// start fill) runs after the window and its controls have been painted, and
// once only, also where the platform never paints the window.
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "forms/qt/after_first_paint.h"
#include "forms/qt/widget_form_view.h"
#include "site_filter/form1.h"
#include "site_filter/qt/tarvik_layouts.h"

namespace forms {
namespace {

// Notes each paint event of the watched widgets, by their names, in order.
class PaintLog final : public QObject {
 public:
  explicit PaintLog(std::vector<std::string>& log) : log_(log) {}
  void Watch(QWidget* widget, std::string name) {
    ASSERT_NE(widget, nullptr);
    names_.push_back({widget, std::move(name)});
    widget->installEventFilter(this);
  }
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint) return false;
    for (const auto& [widget, name] : names_) {
      if (widget == watched) log_.push_back(name);
    }
    return false;
  }

 private:
  std::vector<std::string>& log_;
  std::vector<std::pair<QObject*, std::string>> names_;
};

std::ptrdiff_t FirstOf(const std::vector<std::string>& log, const std::string& entry) {
  return std::find(log.begin(), log.end(), entry) - log.begin();
}

TEST(ShownAfterFirstPaint, RunsOnceTheWindowAndItsControlsArePainted) {
  Loaded<WidgetFormView> loaded =
      WidgetFormView::Load(site_filter::TarvikLayouts(), "Form1", nullptr, site_filter::Form1::kControls);
  ASSERT_EQ(loaded.error, "");
  WidgetFormView& view = *loaded.view;
  std::vector<std::string> log;
  PaintLog paints(log);
  paints.Watch(&view.widget(), "window");
  paints.Watch(view.Control("List1"), "list");
  paints.Watch(view.Control("Command2"), "button");
  view.Show([&] { log.push_back("shown"); });
  EXPECT_TRUE(log.empty());  // not before the window is up
  ASSERT_TRUE(QTest::qWaitFor([&] { return FirstOf(log, "shown") < std::ssize(log); }));
  const std::ptrdiff_t shown = FirstOf(log, "shown");
  EXPECT_LT(FirstOf(log, "window"), shown);
  EXPECT_LT(FirstOf(log, "list"), shown);
  EXPECT_LT(FirstOf(log, "button"), shown);

  const auto window_paints = std::count(log.begin(), log.end(), "window");
  view.widget().repaint();
  QCoreApplication::processEvents();
  EXPECT_GT(std::count(log.begin(), log.end(), "window"), window_paints);
  EXPECT_EQ(std::count(log.begin(), log.end(), "shown"), 1);
}

TEST(ShownAfterFirstPaint, RunsWithoutAPaintAndNotAgainAtALaterOne) {
  QWidget window;  // not shown yet: as far as the watch knows, the platform never paints it
  window.resize(200, 100);
  int runs = 0;
  RunAfterFirstPaint(
      window, [&] { ++runs; }, std::chrono::milliseconds(20));
  ASSERT_TRUE(QTest::qWaitFor([&] { return runs > 0; }));

  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  window.repaint();
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 1);
}

TEST(ShownAfterFirstPaint, NothingRunsWhenTheWindowIsGoneFirst) {
  int runs = 0;
  {
    QWidget window;
    RunAfterFirstPaint(
        window, [&] { ++runs; }, std::chrono::milliseconds(0));
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(runs, 0);
}

}  // namespace
}  // namespace forms
