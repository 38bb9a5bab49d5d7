// Runs the button benchmarks under a QApplication (offscreen unless a platform is set) and,
// after the table, prints each "ours against peer" pair as a ratio of CPU times per
// iteration (medians when repeated), which a machine busy with other work disturbs least.
// A pair is two benchmarks named "<Case>/ours" and "<Case>/peer".
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const std::string& name = run.run_name.function_name;
      const auto slash = name.rfind('/');
      if (slash == std::string::npos) continue;
      Times& t = times_[name.substr(0, slash)];
      const std::string side = name.substr(slash + 1);
      if (side != "ours" && side != "peer") continue;
      (side == "ours" ? (median ? t.oursMedian : t.ours) : (median ? t.peerMedian : t.peer)) =
          run.GetAdjustedCPUTime();
    }
  }

  void PrintRatios() const {
    for (const auto& [name, t] : times_) {
      const double ours = t.oursMedian > 0 ? t.oursMedian : t.ours;
      const double peer = t.peerMedian > 0 ? t.peerMedian : t.peer;
      if (ours <= 0 || peer <= 0) continue;
      std::printf("%s: ours / peer = %.3f (CPU time per redraw)\n", name.c_str(), ours / peer);
    }
  }

 private:
  struct Times {
    double ours = 0;
    double peer = 0;
    double oursMedian = 0;
    double peerMedian = 0;
  };
  std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
