/*
 * Finds the layout as raw data in the running program's own module under its wide name, parses the
 * bytes, and prefixes any parse error with the narrowed name.
 */
#include "forms/win32/layout_resource.h"

#include <windows.h>

#include <string>

#include "platform/utf16_text.h"

namespace forms {

LayoutResult ReadLayoutResource(std::wstring_view name) {
  const std::wstring key(name);
  const std::string shown = platform::Narrow(key);
  HMODULE module = GetModuleHandleW(nullptr);
  HRSRC found = FindResourceW(module, key.c_str(), MAKEINTRESOURCEW(10));  // RT_RCDATA
  HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
  const void* bytes = loaded ? LockResource(loaded) : nullptr;
  // A resource that is absent, fails to load or cannot be locked gives this same error.
  if (!bytes) return {std::nullopt, "the stored layout " + shown + " is missing from the program"};
  LayoutResult parsed = ParseLayout(std::string_view(static_cast<const char*>(bytes), SizeofResource(module, found)));
  if (!parsed.layout) parsed.error = shown + ": " + parsed.error;
  return parsed;
}

}  // namespace forms
