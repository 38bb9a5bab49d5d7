// The Linux caches are flushed by their programs; Windows flushes its DNS
// client through dnsapi.dll (dns_client_cache_win32.cpp).
#ifndef _WIN32

#include "site_filter/resolver_caches.h"

#include <system_error>

#include "site_filter/program_run.h"

#include <unistd.h>

namespace site_filter {
namespace {

bool Exists(const char* path) { return access(path, F_OK) == 0; }

// Builds the one sentence for a failed cache, checking in order: a timeout first, then a start
// failure with its errno text, and otherwise the exit status, which is -1 after a signal.
std::string Problem(const ResolverCache& cache, const ProgramOutcome& outcome, std::chrono::milliseconds time_limit) {
  if (outcome.timed_out) {
    return std::string(cache.program) + " did not flush the " + cache.name + " cache within " +
           std::to_string(time_limit.count()) + " ms and was stopped.";
  }
  if (!outcome.started) {
    return std::string("Could not start ") + cache.program + ": " +
           std::error_code(outcome.error_number, std::generic_category()).message() + ".";
  }
  return std::string(cache.program) + " could not flush the " + cache.name + " cache (status " +
         std::to_string(outcome.exit_status) + ").";
}

}  // namespace

std::span<const ResolverCache> KnownResolverCaches() {
  static const ResolverCache kCaches[] = {
      {"systemd-resolved", "/run/systemd/resolve", "/usr/bin/resolvectl", {"flush-caches"}},
      {"nscd", "/var/run/nscd/socket", "/usr/sbin/nscd", {"-i", "hosts"}},
  };
  return kCaches;
}

FlushReport FlushResolverCaches(std::span<const ResolverCache> caches, std::chrono::milliseconds time_limit) {
  FlushReport report;
  for (const ResolverCache& cache : caches) {
    // A cache whose marker is gone is not running, and one without its program cannot be asked, so
    // both are skipped without reporting a problem.
    if (!Exists(cache.running_marker) || !Exists(cache.program)) continue;
    // The program gets no input, and its output is not read into the report; only whether it
    // started and its status matter.
    const ProgramOutcome outcome = RunProgram(cache.program, cache.arguments, {}, 4096, time_limit);
    // Exit status 0 is the only success; a signal leaves -1 and counts as a problem.
    if (outcome.started && outcome.exit_status == 0)
      report.flushed.emplace_back(cache.name);
    else
      report.problems.push_back(Problem(cache, outcome, time_limit));
  }
  return report;
}

}  // namespace site_filter

#endif
