// A full repaint of each ButtonStyle in each paint state, and of tarvik's
// "Tambah web" button, under Wine, against the visual-styles library drawing
// a push button of the same size, caption and state. Both are timed in one
// Windows process (face_timer_win32.exe, in turns, the median block of each);
// this program asks it for each pair and reports our repaint's time as the
// manual time, with the ratio as a counter, then prints the ratios as a table
// of styles by states (the median of the repetitions).
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/peer_figures.h"
#include "styled_button/record/button_record.h"
#include "wine_programs.h"

namespace {

using styled_button::kStyleCount;
using styled_button::StateDown;
using styled_button::StateNormal;

// Blocks per iteration, each of both sides, and iterations per run: fixed,
// since an iteration's manual time is one repaint of ours, not what the
// iteration took in all.
constexpr int kBlocks = 16;
constexpr int kIterations = 10;

// The face timer under Wine, asked one line at a time.
class FaceTimer {
 public:
  // Starts it the first time; empty on success, otherwise why it could not.
  std::string Start() {
    if (to_ != nullptr) return {};
    if (std::string why = wine_bench::PrepareEnvironment(); !why.empty()) return why;
    int requests[2], answers[2];
    if (pipe(requests) != 0 || pipe(answers) != 0) return "no pipe";
    const std::string program = wine_bench::WindowsProgram("bench/wine/face_timer_win32.exe");
    const std::string launcher = wine_bench::WineLauncher();
    pid_ = fork();
    if (pid_ < 0) return "fork failed";
    if (pid_ == 0) {
      dup2(requests[0], STDIN_FILENO);
      dup2(answers[1], STDOUT_FILENO);
      for (int fd : {requests[0], requests[1], answers[0], answers[1]}) close(fd);
      execl(launcher.c_str(), launcher.c_str(), program.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    close(requests[0]);
    close(answers[1]);
    to_ = fdopen(requests[1], "w");
    from_ = fdopen(answers[0], "r");
    theme_ = Ask("theme");
    if (theme_.empty()) return program + " did not answer under Wine";
    std::printf("Wine's push button: %s\n", theme_.c_str());
    return {};
  }

  std::string Ask(const std::string& request) {
    std::fprintf(to_, "%s\n", request.c_str());
    std::fflush(to_);
    char answer[256];
    if (std::fgets(answer, sizeof answer, from_) == nullptr) return {};
    std::string line(answer);
    if (!line.empty() && line.back() == '\n') line.pop_back();
    return line;
  }

  // Seconds per repaint: ours, then the push button's.
  std::pair<double, double> Pair(const std::string& request) {
    double ours = 0, peer = 0;
    if (std::sscanf(Ask(request).c_str(), "%lf %lf", &ours, &peer) != 2) return {0, 0};
    return {ours, peer};
  }

  ~FaceTimer() {
    if (to_ == nullptr) return;
    std::fclose(to_);  // end of requests: it returns
    std::fclose(from_);
    waitpid(pid_, nullptr, 0);
  }

 private:
  pid_t pid_ = -1;
  FILE* to_ = nullptr;
  FILE* from_ = nullptr;
  std::string theme_;
};

FaceTimer& Timer() {
  static FaceTimer timer;
  return timer;
}

// Ratios by table, row and column, one per repetition.
std::map<std::string, std::map<std::pair<int, int>, std::vector<double>>> g_ratios;

void TimePair(benchmark::State& state, const std::string& table, int row, int column, const std::string& request) {
  if (const std::string why = Timer().Start(); !why.empty()) {
    state.SkipWithError(why.c_str());
    return;
  }
  double ours_total = 0, peer_total = 0;
  for (auto _ : state) {
    const auto [ours, peer] = Timer().Pair(request);
    if (ours <= 0 || peer <= 0) {
      state.SkipWithError("the face timer gave no times");
      return;
    }
    state.SetIterationTime(ours);
    ours_total += ours;
    peer_total += peer;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["ours_us"] = ours_total / iterations * 1e6;
  state.counters["peer_us"] = peer_total / iterations * 1e6;
  state.counters["ratio"] = ours_total / peer_total;
  g_ratios[table][{row, column}].push_back(ours_total / peer_total);
}

void PrintTables() {
  for (const auto& [table, cells] : g_ratios) {
    std::printf("%s: ours / push button under Wine (time per repaint, median of repetitions)\n", table.c_str());
    double worst = 0;
    std::pair<int, int> worst_at;
    int last_row = -1;
    for (const auto& [at, ratios] : cells) {
      if (at.first != last_row) std::printf("%s%7s:%-2d", last_row < 0 ? "" : "\n", "style", at.first);
      last_row = at.first;
      const double ratio = bench::Median(ratios);
      std::printf("  state:%d %6.3f", at.second, ratio);
      if (ratio > worst) std::tie(worst, worst_at) = std::tie(ratio, at);
    }
    std::printf("\nhighest %.3f (style %d, state %d)\n", worst, worst_at.first, worst_at.second);
  }
}

[[maybe_unused]] const bool kRegistered = [] {
  const std::string blocks = " " + std::to_string(kBlocks);
  for (int style = 0; style < kStyleCount; ++style) {
    for (int paint_state = StateNormal; paint_state <= StateDown; ++paint_state) {
      const std::string at = std::to_string(style) + " " + std::to_string(paint_state);
      benchmark::RegisterBenchmark(
          ("WineEveryStyle97x25/style:" + std::to_string(style) + "/state:" + std::to_string(paint_state)).c_str(),
          [=](benchmark::State& state) {
            TimePair(state, "WineEveryStyle97x25", style, paint_state, "face " + at + blocks);
          })
          ->UseManualTime()
          ->Iterations(kIterations)
          ->Unit(benchmark::kMicrosecond);
    }
  }
  benchmark::RegisterBenchmark("WineRepaintFace97x25",
                               [=](benchmark::State& state) {
                                 TimePair(state, "WineRepaintFace97x25 (tarvik's Tambah web)", 8, StateNormal,
                                          "tarvik 0" + blocks);
                               })
      ->UseManualTime()
      ->Iterations(kIterations)
      ->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  PrintTables();
  benchmark::Shutdown();
  return 0;
}
