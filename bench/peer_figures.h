// What the benchmarks that start programs report of ours against a peer: the
// iteration's time is our program's start, then the medians, their ratio and
// each side's highest resident size, as counters and as one line of text.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace bench {

inline double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

// One program run from its start to its end at the first paint.
struct ProcessRun {
  double seconds = 0;
  double peak_mib = 0;
  // User and system time, what the start costs whatever else runs on the
  // machine; 0 where the run's processor time is not its own to read (a Wine
  // program's is partly its server's).
  double cpu_seconds = 0;
};

class StartFigures {
 public:
  void Add(benchmark::State& state, const ProcessRun& ours, const ProcessRun& peer) {
    state.SetIterationTime(ours.seconds);
    ours_ms_.push_back(ours.seconds * 1000);
    peer_ms_.push_back(peer.seconds * 1000);
    if (ours.cpu_seconds > 0 && peer.cpu_seconds > 0) {
      ours_cpu_ms_.push_back(ours.cpu_seconds * 1000);
      peer_cpu_ms_.push_back(peer.cpu_seconds * 1000);
    }
    ours_peak_ = std::max(ours_peak_, ours.peak_mib);
    peer_peak_ = std::max(peer_peak_, peer.peak_mib);
  }

  void Report(benchmark::State& state, const char* label) const {
    if (ours_ms_.empty()) return;
    const double ours = Median(ours_ms_), peer = Median(peer_ms_);
    state.counters["ours_ms"] = ours;
    state.counters["peer_ms"] = peer;
    state.counters["ratio"] = ours / peer;
    state.counters["peak_MiB"] = ours_peak_;
    state.counters["peer_peak_MiB"] = peer_peak_;
    std::printf("%s: start to first paint, median of %zu: %.1f ms against %.1f ms, ratio %.3f; ", label,
                ours_ms_.size(), ours, peer, ours / peer);
    if (!ours_cpu_ms_.empty()) {
      const double ours_cpu = Median(ours_cpu_ms_), peer_cpu = Median(peer_cpu_ms_);
      state.counters["cpu_ratio"] = ours_cpu / peer_cpu;
      std::printf("processor time %.1f ms against %.1f ms, ratio %.3f; ", ours_cpu, peer_cpu, ours_cpu / peer_cpu);
    }
    std::printf("peak memory %.1f MiB against %.1f MiB (%+.1f MiB)\n", ours_peak_, peer_peak_, ours_peak_ - peer_peak_);
  }

 private:
  std::vector<double> ours_ms_, peer_ms_, ours_cpu_ms_, peer_cpu_ms_;
  double ours_peak_ = 0, peer_peak_ = 0;
};

}  // namespace bench
