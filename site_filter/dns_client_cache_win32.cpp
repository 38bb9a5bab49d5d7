#ifdef _WIN32

#include <windows.h>

#include "platform/system_function.h"
#include "site_filter/dns_client_cache.h"

namespace site_filter {

DnsFlush FlushDnsClientCache(const wchar_t* library, const char* entry) {
  // From the system folder only, as every library tarvik loads after start:
  // a DLL of that name beside the program must not be run as administrator.
  using Flush = BOOL WINAPI();
  Flush* const flush = platform::SystemFunctionOrNull<Flush>(library, entry);
  if (flush == nullptr) return DnsFlush::kUnavailable;
  return flush() ? DnsFlush::kFlushed : DnsFlush::kFailed;
}

}  // namespace site_filter

#endif
