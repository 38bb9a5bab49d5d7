#include <dlfcn.h>

#include <cerrno>
#include <string>

#include "platform/system_function.h"

namespace platform {
namespace {

// dlerror's text names the library or the symbol, and why.
SystemError LoaderError(int number) {
  const char* said = dlerror();
  return SystemError{number, said != nullptr ? said : "the dynamic loader gave no reason"};
}

Result<void*> LoadSymbol(LibraryName library, const char* name) {
  // Never closed: what it gives is kept for the rest of the run.
  void* const handle = dlopen(library, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return LoaderError(ELIBACC);
  dlerror();
  void* const symbol = dlsym(handle, name);
  if (symbol == nullptr) return LoaderError(ENOSYS);
  return symbol;
}

}  // namespace

Result<AnyFunction> LoadSystemFunction(LibraryName library, const char* name) {
  const Result<void*> symbol = LoadSymbol(library, name);
  if (!symbol.ok()) return symbol.error();
  return reinterpret_cast<AnyFunction>(symbol.value());
}

Result<const void*> LoadSystemObject(LibraryName library, const char* name) {
  const Result<void*> symbol = LoadSymbol(library, name);
  if (!symbol.ok()) return symbol.error();
  return static_cast<const void*>(symbol.value());
}

}  // namespace platform
