// A function of a system library, loaded the first time a path needs it.
// Importing it instead would load the library, and what it pulls in, at every
// start, before the first window is painted.
#pragma once

#include "platform/system_error.h"

namespace platform {

using AnyFunction = void (*)();

#ifdef _WIN32
// A library of the system folder (e.g. L"ole32.dll").
using LibraryName = const wchar_t*;
#else
// A library by its soname (e.g. "libidn2.so.0"), where the dynamic loader
// finds the libraries a program links.
using LibraryName = const char*;
#endif

// `name` from `library`, which stays loaded; or why it cannot be had, naming
// the library or the function.
Result<AnyFunction> LoadSystemFunction(LibraryName library, const char* name);

// The same, typed: SystemFunction<decltype(::OleInitialize)>(L"ole32.dll", "OleInitialize").
template <typename Function>
Result<Function*> SystemFunction(LibraryName library, const char* name) {
  const Result<AnyFunction> any = LoadSystemFunction(library, name);
  if (!any.ok()) return any.error();
  return reinterpret_cast<Function*>(any.value());
}

// Null where it cannot be had, for a caller whose fall-back needs no reason.
template <typename Function>
Function* SystemFunctionOrNull(LibraryName library, const char* name) {
  const Result<Function*> function = SystemFunction<Function>(library, name);
  return function.ok() ? function.value() : nullptr;
}

#ifndef _WIN32
// The address of the object `name` (a table, not a function) in `library`.
Result<const void*> LoadSystemObject(LibraryName library, const char* name);
#endif

}  // namespace platform
