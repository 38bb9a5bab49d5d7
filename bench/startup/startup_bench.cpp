// Start to first painted window, and peak resident memory, of tarvik and selmor
// against a minimal Qt window program, each started as a new process on the
// offscreen platform and ended by its first-paint probe. tarvik writes its hosts
// file at start, so it runs in a private mount namespace with a scratch file bound
// over /etc/hosts (root only; otherwise its row is skipped).
#include <fcntl.h>
#include <sched.h>
#include <stdlib.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include "bench/peer_figures.h"

#include <chrono>
#include <cstdio>
#include <string>

namespace {

struct Outcome {
  bool ok = false;
  double seconds = 0;
  double cpu_seconds = 0;  // user and system time: what the start costs, whatever else runs on the machine
  double peak_mib = 0;
  std::string error;
};

double Seconds(const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; }

// In the child: /etc/hosts becomes `hosts` for this process and its children only.
bool BindHostsFile(const std::string& hosts) {
  return unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
         mount(hosts.c_str(), "/etc/hosts", nullptr, MS_BIND, nullptr) == 0;
}

Outcome RunToFirstPaint(const char* program, const std::string& hosts) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {false, 0, 0, 0, "fork failed"};
  if (pid == 0) {
    if (!hosts.empty() && !BindHostsFile(hosts)) _exit(77);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    setenv("OSTREL_EXIT_AFTER_FIRST_PAINT", "paint", 1);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) dup2(null, STDERR_FILENO);
    execl(program, program, static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {false, 0, 0, 0, "wait failed"};
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {false, 0, 0, 0,
            code == 77 ? "no private mount namespace (needs root)" : "exited with " + std::to_string(code)};
  }
  return {true, took.count(), Seconds(usage.ru_utime) + Seconds(usage.ru_stime), usage.ru_maxrss / 1024.0, {}};
}

// A scratch hosts file holding what a fresh system has.
std::string ScratchHosts() {
  char path[] = "/tmp/ostrel-startup-hosts-XXXXXX";
  const int fd = mkstemp(path);
  if (fd < 0) return {};
  const char seed[] = "127.0.0.1\tlocalhost\n::1\tlocalhost ip6-localhost ip6-loopback\n";
  const bool written = write(fd, seed, sizeof seed - 1) == static_cast<ssize_t>(sizeof seed - 1);
  close(fd);
  return written ? path : std::string();
}

// Each iteration starts the peer, then the program, both in the same kind of mount
// namespace where one is used, so both see the same load and set-up cost on the
// machine; the iteration's time is the program's, and the figures compare medians.
void StartToFirstPaint(benchmark::State& state, const char* label, const char* program, bool private_hosts) {
  const std::string hosts = private_hosts ? ScratchHosts() : std::string();
  if (private_hosts && hosts.empty()) {
    state.SkipWithError("no scratch hosts file");
    return;
  }
  bench::StartFigures figures;
  for (auto _ : state) {
    const Outcome peer = RunToFirstPaint(MINIMAL_WINDOW_PROGRAM, hosts);
    const Outcome ours = RunToFirstPaint(program, hosts);
    if (!peer.ok || !ours.ok) {
      state.SkipWithError((peer.ok ? ours.error : peer.error).c_str());
      break;
    }
    figures.Add(state, {ours.seconds, ours.peak_mib, ours.cpu_seconds},
                {peer.seconds, peer.peak_mib, peer.cpu_seconds});
  }
  if (!hosts.empty()) unlink(hosts.c_str());
  figures.Report(state, label);
}

BENCHMARK_CAPTURE(StartToFirstPaint, tarvik, "tarvik", TARVIK_PROGRAM, true)
    ->Name("Tarvik")
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartToFirstPaint, selmor, "selmor", SELMOR_PROGRAM, false)
    ->Name("Selmor")
    ->UseManualTime()
    ->Iterations(30)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
