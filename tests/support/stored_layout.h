// The programs' stored layouts as the repository holds them, for tests that
// hold a presenter's controls against the layout its window is built from.
#pragma once

#include <span>
#include <string>

#include "forms/layout.h"

namespace test_support {

// Empty when the layout file (relative to the source folder) reads and has
// every required control; otherwise what is wrong.
std::string CheckStoredLayout(const std::string& file, std::span<const forms::RequiredControl> required);

}  // namespace test_support
