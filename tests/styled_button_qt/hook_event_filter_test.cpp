// The hooked messages on Qt: a real button in a real window, driven with QTest input
// under the offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "styled_button/control/message_hooks.h"
#include "styled_button/persistence/bag_text_format.h"
#include "styled_button/qt/hook_event_filter.h"
#include "styled_button/qt/kova_button_widget.h"

namespace styled_button {
namespace {

// A window that notes when it handles an event itself.
class LoggingWindow final : public QWidget {
 public:
  // Keeps a reference to the caller's log, which must outlive the window.
  explicit LoggingWindow(std::vector<std::string>& log) : log_(log) {}

 protected:
  // Logs only WindowDeactivate and then runs the normal handling, so its entry shows where the
  // window's own processing falls between the hook's calls.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::WindowDeactivate) log_.push_back("window handles it");
    return QWidget::event(e);
  }

 private:
  std::vector<std::string>& log_;
};

struct LoggingClient final : MessageHookClient {
  explicit LoggingClient(std::vector<std::string>& log) : log(log) {}
  // Logs each hooked message as its number and wParam, tagged before or after; the by-reference
  // flag and result are left untouched.
  void Subclass_WndProc(bool before, bool&, std::intptr_t&, HookedMessage& m) override {
    log.push_back((before ? "before " : "after ") + std::to_string(m.message) + " " + std::to_string(m.wParam));
  }
  std::vector<std::string>& log;
};

TEST(HookEventFilter, ADeactivationTravelsTheChainAroundTheWindowsOwnHandling) {
  std::vector<std::string> log;
  LoggingWindow window(log);
  QWidget other;
  window.show();
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  HookEventFilter::Instance().WatchParentWindow(&window);
  LoggingClient client(log);
  MessageHooks hooks(client);
  ASSERT_TRUE(hooks.Install(WindowHandleOf(&window)));
  // kHookBoth has the client called on both sides of the window's own handling, which yields the
  // before and after entries.
  hooks.AddMessage(WindowHandleOf(&window), kMessageActivate, kHookBoth);

  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  // Activating another window deactivates this one. The log must show the hook's before call, then
  // the window's own handling, then the after call, each exactly once.
  EXPECT_EQ(log, (std::vector<std::string>{"before 6 0", "window handles it", "after 6 0"}));
}

// On a failed parse, records the error as a non-fatal failure and returns an empty bag, so the
// test still builds a window.
PropertyBag StoredBag(std::string_view text) {
  const ParseResult<PropertyBag> parsed = ParseBagText(text);
  EXPECT_TRUE(parsed.ok()) << parsed.error();
  return parsed.ok() ? parsed.value() : PropertyBag{};
}

// A shown, active window with one button from a stored bag, at (20, 20), 97 x 25.
struct Window {
  // Waits for activation because the focus and deactivation tests depend on the window being
  // active from the start.
  explicit Window(std::string_view bag_text = "buttonstyle=8\ncaption=Tambah\n") {
    window.resize(300, 120);
    button = CreateKovaButtonWidget(StoredBag(bag_text), &window, "Command2");
    button->setGeometry(20, 20, 97, 25);
    window.show();
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }
  // Reads the control's record live, so each check sees the state left by the latest event.
  const ButtonRecord& R() const { return button->control().Record(); }
  QWidget window;
  KovaButtonWidget* button = nullptr;
};

TEST(HookEventFilter, LeavingTheButtonRaisesMouseLeaveOnceAndRestoresItsLook) {
  Window w;
  QSignalSpy left(w.button, &KovaButtonWidget::mouseLeft);
  // The pointer first lands on the window away from the button, so the move onto the button is a
  // real entry that makes the face hot.
  QTest::mouseMove(&w.window, QPoint(5, 5));
  QTest::mouseMove(w.button, QPoint(30, 12));
  ASSERT_EQ(w.R().PaintState, StateHot);
  // Moving off to (250, 100), outside the button at (20, 20) sized 97 x 25, must raise mouseLeft
  // once and clear PointerOver.
  QTest::mouseMove(&w.window, QPoint(250, 100));
  EXPECT_EQ(left.count(), 1);
  EXPECT_EQ(w.R().PaintState, StateNormal);
  EXPECT_FALSE(w.R().PointerOver);
  // Without a new move over the button, nothing more is reported.
  QTest::mouseMove(&w.window, QPoint(260, 100));
  EXPECT_EQ(left.count(), 1);
}

TEST(HookEventFilter, DeactivatingTheWindowDropsThePressAndTheFocus) {
  Window w;
  // A press both holds the button down and gives it focus. Losing activation must drop the press,
  // ButtonHeld and HasFocus, while ContainerActive follows the window's activation both ways.
  QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(10, 10));
  ASSERT_EQ(w.R().PaintState, StateDown);
  ASSERT_TRUE(w.R().HasFocus);
  QWidget other;
  other.show();
  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  EXPECT_EQ(w.R().PaintState, StateNormal);
  EXPECT_FALSE(w.R().ButtonHeld);
  EXPECT_FALSE(w.R().HasFocus);
  EXPECT_FALSE(w.R().ContainerActive);
  w.window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w.window));
  EXPECT_TRUE(w.R().ContainerActive);
}

TEST(HookEventFilter, TheDropDownMenuOpensAtItsAlignedCorner) {
  // Each case pairs the alignment and flags passed to setPopupMenu with the button corner the menu
  // should be placed at, and whether the flags lift it above that corner.
  struct Case {
    int align;
    int flags;
    QPoint corner;  // in the button, before the flags move the menu
    bool above;
  };
  for (const Case& c : {Case{7, 0, {97, 25}, false}, Case{1, 8, {0, 0}, true}}) {
    SCOPED_TRACE(c.align);
    Window w;
    QMenu menu;
    menu.addAction("Satu");
    menu.addAction("Dua");
    w.button->setPopupMenu(&menu, c.align, c.flags);
    QPoint shown_at;
    // The seam captures the position instead of opening the menu; it is set on the class, so it is
    // cleared right after the press.
    KovaButtonWidget::setMenuSeam([&](QMenu*, const QPoint& at) { shown_at = at; });
    QTest::mousePress(w.button, Qt::LeftButton, {}, QPoint(10, 10));
    KovaButtonWidget::setMenuSeam({});
    const QPoint corner = w.button->mapToGlobal(c.corner);
    // Above means the menu's top is raised by its size-hint height, so the menu's bottom edge sits
    // on the corner rather than its top.
    EXPECT_EQ(shown_at, c.above ? corner - QPoint(0, menu.sizeHint().height()) : corner);
  }
}

}  // namespace
}  // namespace styled_button
