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

#include <chrono>
#include <cstdio>
#include <algorithm>
#include <vector>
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

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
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
  std::vector<double> ours_ms, peer_ms, ours_cpu_ms, peer_cpu_ms;
  double ours_peak = 0, peer_peak = 0;
  for (auto _ : state) {
    const Outcome peer = RunToFirstPaint(MINIMAL_WINDOW_PROGRAM, hosts);
    const Outcome ours = RunToFirstPaint(program, hosts);
    if (!peer.ok || !ours.ok) {
      state.SkipWithError((peer.ok ? ours.error : peer.error).c_str());
      break;
    }
    state.SetIterationTime(ours.seconds);
    ours_ms.push_back(ours.seconds * 1000);
    peer_ms.push_back(peer.seconds * 1000);
    ours_cpu_ms.push_back(ours.cpu_seconds * 1000);
    peer_cpu_ms.push_back(peer.cpu_seconds * 1000);
    ours_peak = std::max(ours_peak, ours.peak_mib);
    peer_peak = std::max(peer_peak, peer.peak_mib);
  }
  if (!hosts.empty()) unlink(hosts.c_str());
  if (ours_ms.empty()) return;
  const double ours = Median(ours_ms), peer = Median(peer_ms);
  const double ours_cpu = Median(ours_cpu_ms), peer_cpu = Median(peer_cpu_ms);
  state.counters["ours_ms"] = ours;
  state.counters["peer_ms"] = peer;
  state.counters["ratio"] = ours / peer;
  state.counters["cpu_ratio"] = ours_cpu / peer_cpu;
  state.counters["peak_MiB"] = ours_peak;
  state.counters["peer_peak_MiB"] = peer_peak;
  std::printf(
      "%s: start to first paint, median of %zu: %.1f ms against %.1f ms, ratio %.3f; "
      "processor time %.1f ms against %.1f ms, ratio %.3f; "
      "peak memory %.1f MiB against %.1f MiB (%+.1f MiB)\n",
      label, ours_ms.size(), ours, peer, ours / peer, ours_cpu, peer_cpu, ours_cpu / peer_cpu, ours_peak, peer_peak,
      ours_peak - peer_peak);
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
