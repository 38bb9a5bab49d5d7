// The Win32 form builder where a window cannot be built: it says why, and a
// dialog that was never built neither shows nor leaves its owner disabled.
#include <gtest/gtest.h>

#include <windows.h>

#include "forms/win32/form_window.h"
#include "forms/win32/kova_button_factory.h"
#include "forms/win32/modal.h"

namespace forms {
namespace {

TEST(FormWindowWin32, AWindowThatCannotBeBuiltSaysWhyAndNeverShows) {
  FormWindow owner;
  WindowLayout plain;
  plain.name = "Owner";
  plain.client_width = 1500;
  plain.client_height = 1500;
  ASSERT_EQ(owner.Build(plain, nullptr, MakeKovaButton), "");

  FormWindow missing;
  EXPECT_EQ(missing.Build(L"frmNowhere", owner.hwnd(), MakeKovaButton),
            "the stored layout frmNowhere is missing from the program");
  WindowLayout empty_size = plain;
  empty_size.client_width = 0;
  FormWindow unsound;
  EXPECT_NE(unsound.Build(empty_size, owner.hwnd(), MakeKovaButton), "");

  for (FormWindow* dialog : {&missing, &unsound}) {
    EXPECT_TRUE(dialog->closed());
    RunModal(*dialog, owner.hwnd());  // returns at once rather than waiting on no window
    EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  }
}

}  // namespace
}  // namespace forms
