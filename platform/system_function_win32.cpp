#include "platform/system_function.h"

#include <windows.h>

#include <string>

#include "platform/system_paths.h"
#include "platform/utf16_text.h"

namespace platform {
namespace {

SystemError Naming(const std::string& what, SystemError error) {
  error.reason = what + ": " + error.reason;
  return error;
}

}  // namespace

Result<AnyFunction> LoadSystemFunction(const wchar_t* library, const char* name) {
  const std::string library_name = Narrow(library);
  // Only the system folder's copy: a library of the same name beside the
  // program or in the working folder must not be taken instead.
  const std::string folder = SystemDirectoryPath();
  if (folder.empty()) return Naming(library_name, LastSystemError());
  const HMODULE module = LoadLibraryW(Widen(folder + library_name).c_str());
  if (module == nullptr) return Naming(library_name, LastSystemError());
  const FARPROC function = GetProcAddress(module, name);
  if (function == nullptr) return Naming(std::string(name) + " in " + library_name, LastSystemError());
  return reinterpret_cast<AnyFunction>(function);
}

}  // namespace platform
