// Windows only: a function of a system library, loaded from the system folder
// the first time a path needs it. Importing it instead would load the library,
// and what it pulls in, at every start, before the first window is painted.
#pragma once

#ifdef _WIN32

#include "platform/system_error.h"

namespace platform {

using AnyFunction = void (*)();

// `name` from the system folder's `library` (e.g. L"ole32.dll"), which stays
// loaded; or why it cannot be had, naming the library or the function.
Result<AnyFunction> LoadSystemFunction(const wchar_t* library, const char* name);

// The same, typed: SystemFunction<decltype(::OleInitialize)>(L"ole32.dll", "OleInitialize").
template <typename Function>
Result<Function*> SystemFunction(const wchar_t* library, const char* name) {
  const Result<AnyFunction> any = LoadSystemFunction(library, name);
  if (!any.ok()) return any.error();
  return reinterpret_cast<Function*>(any.value());
}

// Null where it cannot be had, for a caller whose fall-back needs no reason.
template <typename Function>
Function* SystemFunctionOrNull(const wchar_t* library, const char* name) {
  const Result<Function*> function = SystemFunction<Function>(library, name);
  return function.ok() ? function.value() : nullptr;
}

}  // namespace platform

#endif
