// Times our repaint and its peer in turns, block by block, so that both sides of a ratio
// see the machine in the same moments: a virtual machine's host taking the processor for a
// while slows both alike or, as a block it interrupts stands out, not the median block.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "bench/peer_figures.h"

namespace styled_button::bench {

// Each iteration: kBlocks blocks of kRepaints repaints of each side, ours first. Reported,
// as counters: each side's median block per repaint in microseconds, and their ratio.
template <typename Ours, typename Peer>
void RepaintInTurns(benchmark::State& state, Ours& ours, Peer& peer) {
  constexpr int kBlocks = 16;
  constexpr int kRepaints = 4;
  using Clock = std::chrono::steady_clock;
  const auto block = [](auto& side) {
    const Clock::time_point start = Clock::now();
    for (int i = 0; i < kRepaints; ++i) side.Draw();
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count() / kRepaints;
  };
  std::vector<double> ours_us, peer_us;
  for (auto _ : state) {
    for (int b = 0; b < kBlocks; ++b) {
      ours_us.push_back(block(ours));
      peer_us.push_back(block(peer));
    }
  }
  const double ours_median = ::bench::Median(std::move(ours_us));
  const double peer_median = ::bench::Median(std::move(peer_us));
  state.counters["ours_us"] = ours_median;
  state.counters["peer_us"] = peer_median;
  state.counters["ratio"] = peer_median > 0 ? ours_median / peer_median : 0;
}

}  // namespace styled_button::bench
