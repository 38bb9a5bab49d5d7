// Runs the button benchmarks under a QApplication (offscreen unless a platform is set) and,
// after the table, prints each case's ratio of our repaint's time to its peer's (the
// counter "ratio" of in_turns.h: medians of blocks timed in turns; with repetitions, the
// median of the repetitions' ratios). Cases named "<Table>/<row>:<n>/<column>:<m>" print as
// one table per <Table>, rows and columns by number; the others a line each.
#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>

#include <unistd.h>

namespace {

// "<row>:<n>" as its label and number.
std::optional<std::pair<std::string, int>> NumberedPart(const std::string& part) {
  const auto colon = part.find(':');
  if (colon == std::string::npos || colon + 1 >= part.size()) return std::nullopt;
  char* end = nullptr;
  const long n = std::strtol(part.c_str() + colon + 1, &end, 10);
  if (*end != '\0') return std::nullopt;
  return std::make_pair(part.substr(0, colon), static_cast<int>(n));
}

struct TableCell {
  std::string table;
  std::string rowLabel;
  int row = 0;
  std::string columnLabel;
  int column = 0;
};

std::optional<TableCell> CellOf(const std::string& name) {
  const auto second = name.rfind('/');
  if (second == std::string::npos || second == 0) return std::nullopt;
  const auto first = name.rfind('/', second - 1);
  if (first == std::string::npos) return std::nullopt;
  const auto row = NumberedPart(name.substr(first + 1, second - first - 1));
  const auto column = NumberedPart(name.substr(second + 1));
  if (!row || !column) return std::nullopt;
  return TableCell{name.substr(0, first), row->first, row->second, column->first, column->second};
}

struct Table {
  std::string rowLabel;
  std::string columnLabel;
  std::set<int> columns;
  std::map<int, std::map<int, double>> ratios;
};

// The most a repaint may cost against its peer.
constexpr double kTargetRatio = 0.30;

void PrintTable(const std::string& name, const Table& t) {
  std::printf("%s: ours / peer (time per redraw)\n%-10s", name.c_str(), "");
  for (const int c : t.columns) std::printf(" %7s:%-2d", t.columnLabel.c_str(), c);
  std::printf("\n");
  int withinTarget = 0;
  int count = 0;
  double worst = 0;
  std::string worstAt;
  for (const auto& [r, row] : t.ratios) {
    std::printf("%7s:%-2d", t.rowLabel.c_str(), r);
    for (const int c : t.columns) {
      const auto it = row.find(c);
      if (it == row.end()) {
        std::printf(" %10s", "-");
        continue;
      }
      std::printf(" %10.3f", it->second);
      ++count;
      withinTarget += it->second <= kTargetRatio ? 1 : 0;
      if (it->second > worst) {
        worst = it->second;
        worstAt = t.rowLabel + ":" + std::to_string(r) + " " + t.columnLabel + ":" + std::to_string(c);
      }
    }
    std::printf("\n");
  }
  std::printf("%d of %d at most %.2f; highest %.3f (%s)\n", withinTarget, count, kTargetRatio, worst, worstAt.c_str());
}

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(OutputOptions options) : ConsoleReporter(options) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      if (run.error_occurred) continue;
      const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
      if (run.run_type != Run::RT_Iteration && !median) continue;
      const auto ratio = run.counters.find("ratio");
      if (ratio == run.counters.end()) continue;
      // A median, once reported, stands for the case; until then its one run does.
      Ratio& r = ratios_[run.run_name.function_name];
      if (median || !r.median) r = {ratio->second.value, median};
    }
  }

  void PrintRatios() const {
    std::map<std::string, Table> tables;
    for (const auto& [name, r] : ratios_) {
      if (r.value <= 0) continue;
      if (const auto cell = CellOf(name)) {
        Table& table = tables[cell->table];
        table.rowLabel = cell->rowLabel;
        table.columnLabel = cell->columnLabel;
        table.columns.insert(cell->column);
        table.ratios[cell->row][cell->column] = r.value;
        continue;
      }
      std::printf("%s: ours / peer = %.3f (time per redraw)\n", name.c_str(), r.value);
    }
    for (const auto& [name, table] : tables) PrintTable(name, table);
  }

 private:
  struct Ratio {
    double value = 0;
    bool median = false;
  };
  std::map<std::string, Ratio> ratios_;
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // Colors only on a terminal: a saved run reads as plain text.
  RatioReporter reporter(isatty(fileno(stdout)) != 0 ? benchmark::ConsoleReporter::OO_Defaults
                                                     : benchmark::ConsoleReporter::OO_None);
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.PrintRatios();
  benchmark::Shutdown();
  return 0;
}
