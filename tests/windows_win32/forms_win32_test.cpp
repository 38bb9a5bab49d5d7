// The Win32 form builder where a window cannot be built: it says why, and a
// dialog that was never built neither shows nor leaves its owner disabled.
#include <gtest/gtest.h>

#include <windows.h>

#include "forms/win32/form_window.h"
#include "forms/win32/kova_button_factory.h"
#include "forms/win32/modal.h"
#include "forms/win32/window_form_view.h"
#include "support/win32_seams.h"

namespace forms {
namespace {

TEST(FormWindowWin32, AWindowThatCannotBeBuiltSaysWhyAndNeverShows) {
  FormWindow owner;
  WindowLayout plain;
  plain.name = "Owner";
  plain.client_width = 1500;
  plain.client_height = 1500;
  ASSERT_EQ(owner.Build(plain, nullptr, MakeKovaButton), "");

  EXPECT_EQ(WindowFormView::Load(L"frmNowhere", owner.hwnd(), {}).error,
            "the stored layout frmNowhere is missing from the program");
  WindowLayout empty_size = plain;
  empty_size.client_width = 0;
  FormWindow unsound;
  EXPECT_NE(unsound.Build(empty_size, owner.hwnd(), MakeKovaButton), "");

  // A control the system would not create: the window is not built without it.
  WindowLayout with_button = plain;
  ControlLayout button;
  button.name = "cmdOK";
  button.kind = ControlKind::kKovaButton;
  button.place = {120, 120, 900, 375};
  with_button.controls.push_back(button);
  FormWindow short_of_a_control;
  const ButtonFactory refused = [](const ControlLayout&, HWND, int) -> HWND {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  };
  EXPECT_EQ(short_of_a_control.Build(with_button, owner.hwnd(), refused),
            "Owner: the control cmdOK could not be created (error 8)");

  for (FormWindow* dialog : {&unsound, &short_of_a_control}) {
    EXPECT_TRUE(dialog->closed());
    RunModal(*dialog, owner.hwnd());  // returns at once rather than waiting on no window
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  }
}

// Where no paint comes (the window is not on the screen), the work waiting
// for the first paint runs all the same, and a later paint does not run it again.
TEST(FormWindowWin32, WorkAwaitingTheFirstPaintRunsWithoutOneAndOnce) {
  WindowLayout plain;
  plain.name = "Plain";
  plain.client_width = 1500;
  plain.client_height = 1500;
  FormWindow window;
  ASSERT_EQ(window.Build(plain, nullptr, MakeKovaButton), "");
  int runs = 0;
  window.RunAfterFirstPaint([&] { ++runs; }, std::chrono::milliseconds(20));
  ASSERT_TRUE(test_support::PumpMessagesUntil([&] { return runs > 0; }));

  window.Show();
  test_support::PumpMessages();
  EXPECT_EQ(runs, 1);
}

}  // namespace
}  // namespace forms
