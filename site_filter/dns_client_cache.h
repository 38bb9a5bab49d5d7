// Windows keeps its own cache of name lookups, hosts-file answers included.
#pragma once

#ifdef _WIN32

namespace site_filter {

enum class DnsFlush {
  kFlushed,
  kUnavailable,  // the library or its entry point is missing: nothing to flush
  kFailed,       // the system's call answered with a failure
};

// Asks the DNS client to forget its answers, so new hosts lines take effect at
// once. The entry point is looked up when called, as older systems and Wine
// may lack it; tests name another library or entry point to see it missing.
DnsFlush FlushDnsClientCache(const wchar_t* library = L"dnsapi.dll", const char* entry = "DnsFlushResolverCache");

}  // namespace site_filter

#endif
