#include "platform/system_function.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace platform {
namespace {

TEST(SystemFunction, ASystemFunctionIsLoadedAndCalled) {
  const auto length = SystemFunction<decltype(::lstrlenW)>(L"kernel32.dll", "lstrlenW");
  ASSERT_TRUE(length.ok()) << length.error().reason;
  EXPECT_EQ(length.value()(L"tarvik"), 6);
}

// What cannot be had is a reason naming it, never a function to call.
TEST(SystemFunction, WhatCannotBeHadIsNamedInTheReason) {
  struct Row {
    const wchar_t* library;
    const char* name;
    std::string named;
  };
  const Row rows[] = {
      {L"ostrel-no-such-library.dll", "Anything", "ostrel-no-such-library.dll: "},
      {L"kernel32.dll", "OstrelNoSuchFunction", "OstrelNoSuchFunction in kernel32.dll: "},
  };
  for (const Row& row : rows) {
    const auto loaded = LoadSystemFunction(row.library, row.name);
    ASSERT_FALSE(loaded.ok()) << row.name;
    EXPECT_EQ(loaded.error().reason.rfind(row.named, 0), 0U) << loaded.error().reason;
    EXPECT_NE(loaded.error().number, 0) << row.name;
    EXPECT_EQ(SystemFunctionOrNull<void()>(row.library, row.name), nullptr) << row.name;
  }
}

}  // namespace
}  // namespace platform
