#ifdef _WIN32

#include <windows.h>

#include "site_filter/dns_client_cache.h"

namespace site_filter {

DnsFlush FlushDnsClientCache(const wchar_t* library, const char* entry) {
  const HMODULE module = LoadLibraryW(library);
  if (module == nullptr) return DnsFlush::kUnavailable;
  using Flush = BOOL(WINAPI*)();
  const auto flush = reinterpret_cast<Flush>(reinterpret_cast<void*>(GetProcAddress(module, entry)));
  DnsFlush result = DnsFlush::kUnavailable;
  if (flush != nullptr) result = flush() ? DnsFlush::kFlushed : DnsFlush::kFailed;
  FreeLibrary(module);
  return result;
}

}  // namespace site_filter

#endif
