// The window tests' main: the window thread set up as the programs set it up.
#include <gtest/gtest.h>

#include "forms/win32/window_thread.h"

int main(int argc, char** argv) {
  forms::WindowThread thread;
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
