#pragma once

#include <chrono>
#include <span>
#include <string>
#include <vector>

namespace site_filter {

// A running cache of name lookups that keeps hosts-file answers, and how to
// make it forget them.
struct ResolverCache {
  const char* name;
  const char* running_marker;  // exists only while the cache runs
  const char* program;         // absolute path
  std::vector<std::string> arguments;
};

// The caches this system may run.
std::span<const ResolverCache> KnownResolverCaches();

struct FlushReport {
  std::vector<std::string> flushed;   // names of the caches told to forget
  std::vector<std::string> problems;  // one sentence per cache that failed
};

// A cache program that has not answered by then is hung; it is stopped rather
// than waited for, since the caller may be the window or the root helper.
inline constexpr std::chrono::milliseconds kFlushTimeLimit{3000};

// Asks every running cache to forget what it learnt from the hosts file, so
// the new lines take effect at once. Caches that are not running are skipped.
FlushReport FlushResolverCaches(std::span<const ResolverCache> caches = KnownResolverCaches(),
                                std::chrono::milliseconds time_limit = kFlushTimeLimit);

}  // namespace site_filter
