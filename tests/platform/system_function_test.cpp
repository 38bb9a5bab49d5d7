/*
 * Tests SystemFunction, LoadSystemFunction, SystemFunctionOrNull and LoadSystemObject against a
 * library each platform always has: kernel32.dll on Windows, libc.so.6 elsewhere. A function found
 * by name is called through the typed pointer. A library or name that cannot be found gives an
 * error whose reason names it and whose number is not zero, or a null pointer.
 */
#include "platform/system_function.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#ifdef _WIN32
#include <windows.h>
#endif

namespace platform {
namespace {

#ifdef _WIN32
// On Windows LibraryName is built from wide literals, so the macro adds the L prefix there and
// leaves a narrow literal elsewhere; the rows below then name one library for both.
#define LIBRARY(name) L##name
constexpr LibraryName kPresent = L"kernel32.dll";
using Length = decltype(::lstrlenA);
constexpr const char* kLength = "lstrlenA";
#else
#define LIBRARY(name) name
constexpr LibraryName kPresent = "libc.so.6";
using Length = decltype(::strlen);
constexpr const char* kLength = "strlen";
#endif

TEST(SystemFunction, ASystemFunctionIsLoadedAndCalled) {
  const auto length = SystemFunction<Length>(kPresent, kLength);
  ASSERT_TRUE(length.ok()) << length.error().reason;
  // "tarvik" has six characters; the cast is there because lstrlenA returns int and strlen returns
  // size_t.
  EXPECT_EQ(static_cast<int>(length.value()("tarvik")), 6);
}

// What cannot be had is a reason naming it, never a function to call.
TEST(SystemFunction, WhatCannotBeHadIsNamedInTheReason) {
  struct Row {
    LibraryName library;
    const char* name;
    std::string named;
  };
  const Row rows[] = {
      {LIBRARY("ostrel-no-such-library.dll"), "Anything", "ostrel-no-such-library.dll"},
      {kPresent, "OstrelNoSuchFunction", "OstrelNoSuchFunction"},
  };
  for (const Row& row : rows) {
    const auto loaded = LoadSystemFunction(row.library, row.name);
    ASSERT_FALSE(loaded.ok()) << row.name;
    EXPECT_NE(loaded.error().reason.find(row.named), std::string::npos) << loaded.error().reason;
    EXPECT_NE(loaded.error().number, 0) << row.name;
    EXPECT_EQ(SystemFunctionOrNull<void()>(row.library, row.name), nullptr) << row.name;
#ifndef _WIN32
    EXPECT_FALSE(LoadSystemObject(row.library, row.name).ok()) << row.name;
#endif
  }
}

#ifndef _WIN32
// The C library's own name of this program, which it sets before main.
TEST(SystemFunction, AnObjectIsLoadedByItsName) {
  const auto name = LoadSystemObject(kPresent, "program_invocation_short_name");
  ASSERT_TRUE(name.ok()) << name.error().reason;
  EXPECT_STREQ(*static_cast<const char* const*>(name.value()), "system_function_test");
}
#endif

}  // namespace
}  // namespace platform
