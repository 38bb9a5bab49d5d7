// Start to first painted window, and peak resident memory, of tarvik.exe and
// selmor.exe under Wine against a minimal Win32 window program (one window of
// tarvik's size with one push button), each started as a new Wine process on
// the display and ended by its first-paint probe. The Wine prefix is the
// benchmark's own, so tarvik.exe writes that prefix's hosts file and nothing
// else.
#include <fcntl.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/peer_figures.h"
#include "wine_programs.h"

namespace {

struct Start {
  bool ok = false;
  double seconds = 0;
  double peak_mib = 0;
  int exit_code = 0;
};

// The Wine process is the program: the launcher hands it to Wine's loader in
// the same process, so its resident peak is the program's under Wine.
Start StartToFirstPaint(const std::string& program) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid < 0) return {};
  if (pid == 0) {
    setenv("OSTREL_EXIT_AFTER_FIRST_PAINT", "1", 1);
    const int null = open("/dev/null", O_RDWR);
    if (null >= 0) {
      dup2(null, STDIN_FILENO);
      dup2(null, STDOUT_FILENO);
      dup2(null, STDERR_FILENO);
    }
    const std::string launcher = wine_bench::WineLauncher();
    execl(launcher.c_str(), launcher.c_str(), program.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  if (wait4(pid, &status, 0, &usage) != pid) return {};
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
  const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return {code == 0, took.count(), usage.ru_maxrss / 1024.0, code};
}

// Each iteration starts both, so both see the same load on the machine, in
// turns: the peer first in one iteration, the program first in the next, so
// that neither always follows the other's exit (whose clean-up in the server,
// the desktop process and the X server may overlap the next start). A start
// of each before the timed ones has the desktop process running and the files
// read for both. The iteration's time is the program's; the figures compare
// medians.
void WineStart(benchmark::State& state, const char* label, const char* relative) {
  if (const std::string why = wine_bench::PrepareEnvironment(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  const std::string peer_program = wine_bench::WindowsProgram("bench/wine/minimal_window_win32.exe");
  const std::string program = wine_bench::WindowsProgram(relative);
  bench::StartFigures figures;
  StartToFirstPaint(peer_program);
  StartToFirstPaint(program);
  bool peer_first = true;
  for (auto _ : state) {
    Start peer, ours;
    if (peer_first) {
      peer = StartToFirstPaint(peer_program);
      ours = StartToFirstPaint(program);
    } else {
      ours = StartToFirstPaint(program);
      peer = StartToFirstPaint(peer_program);
    }
    peer_first = !peer_first;
    if (!peer.ok || !ours.ok) {
      const std::string why = std::string(peer.ok ? label : "the minimal window") + " exited with " +
                              std::to_string(peer.ok ? ours.exit_code : peer.exit_code);
      state.SkipWithError(why.c_str());
      return;
    }
    figures.Add(state, {ours.seconds, ours.peak_mib}, {peer.seconds, peer.peak_mib});
  }
  figures.Report(state, label);
}

BENCHMARK_CAPTURE(WineStart, tarvik, "tarvik.exe under Wine", "apps/tarvik/win32/tarvik.exe")
    ->Name("WineTarvik")
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(WineStart, selmor, "selmor.exe under Wine", "apps/selmor/win32/selmor.exe")
    ->Name("WineSelmor")
    ->UseManualTime()
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
