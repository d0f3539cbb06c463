// SwarmMain.cpp
#include "SwarmMain.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

#include <fmt/format.h>

namespace nibblewick::bench {
namespace {

constexpr int kDefaultSizes[] = {10, 100, 1000, 10000};

// Seconds per frame of each run of each (game, swarm size), gathered while the console shows the
// runs; with --benchmark_repetitions the table takes the median run.
class TableReporter : public benchmark::ConsoleReporter {
 public:
  // Both maps are ordered, so sizes given as 1000 10 still reach PrintTable as 10, 1000 and its
  // first row is the smallest swarm.
  std::map<std::string, std::map<int, std::vector<double>>> secondsPerFrame;

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // With repetitions the library also reports aggregates such as the mean; counting them as
      // runs would skew the median. Zero iterations would divide by zero below.
      if (run.run_type != Run::RT_Iteration || run.iterations == 0 || run.error_occurred) continue;
      const std::string name = run.run_name.function_name;
      const int size = std::stoi(run.run_name.args);
      // The accumulated time covers the whole run: 0.6 s over 600 iterations is 0.001 s per frame.
      secondsPerFrame[name][size].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
    }
  }
};

// Takes a copy because nth_element reorders it. The list must not be empty; an even count gives
// the upper middle, so 1, 2, 3, 4 gives 3.
double Median(std::vector<double> runs) {
  std::nth_element(runs.begin(), runs.begin() + static_cast<std::ptrdiff_t>(runs.size() / 2), runs.end());
  return runs[runs.size() / 2];
}

std::string Ratio(double now, double before) { return before > 0 ? fmt::format("{:.2f}x", now / before) : "-"; }

void PrintTable(const std::string& game, const std::map<int, std::vector<double>>& frames) {
  fmt::print("\n{}: cost per creature against swarm size\n", game);
  fmt::print("{:>10} {:>12} {:>14} {:>12} {:>12}\n", "creatures", "us/frame", "ns/creature", "vs smallest",
             "vs previous");
  double smallest = 0, previous = 0;
  for (const auto& [size, runs] : frames) {
    const double seconds = Median(runs);
    // For example, 0.002 s per frame at 1000 creatures is 2000 ns each; a steady figure down the
    // table means cost grows linearly.
    const double perCreature = seconds * 1e9 / size;
    // Zero means not set yet; the first row therefore shows 1.00x against itself and "-" for the
    // previous size.
    if (smallest == 0) smallest = perCreature;
    fmt::print("{:>10} {:>12.1f} {:>14.1f} {:>12} {:>12}\n", size, seconds * 1e6, perCreature,
               Ratio(perCreature, smallest), Ratio(perCreature, previous));
    previous = perCreature;
  }
}

}  // namespace

std::vector<int> TakeSwarmSizes(int& argc, char** argv) {
  std::vector<int> sizes;
  int kept = 1;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    int size = 0;
    const auto [end, error] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
    // The whole argument must parse: "10x", or a number too big for int, stays in argv for Google
    // Benchmark to judge.
    if (error != std::errc{} || end != arg.data() + arg.size()) {
      argv[kept++] = argv[i];
      continue;
    }
    if (size < 1) {
      fmt::print(stderr, "swarm size {} is not a positive whole number\n", arg);
      return {};
    }
    sizes.push_back(size);
  }
  argc = kept;
  if (sizes.empty()) sizes.assign(std::begin(kDefaultSizes), std::end(kDefaultSizes));
  return sizes;
}

int SwarmMain(int argc, char** argv, const std::vector<SwarmBenchmark>& benchmarks) {
  // Sizes come out before Initialize, since ReportUnrecognizedArguments would reject a bare number
  // left in argv.
  const std::vector<int> sizes = TakeSwarmSizes(argc, argv);
  if (sizes.empty()) return 2;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  for (const SwarmBenchmark& b : benchmarks) {
    benchmark::internal::Benchmark* registered = benchmark::RegisterBenchmark(b.game, b.frames);
    for (const int size : sizes) registered->Arg(size);
    registered->Unit(benchmark::kMicrosecond);
    if (b.iterations > 0) registered->Iterations(b.iterations);
    // A fixed iteration count takes precedence, so the minimum time is set only without one.
    if (b.iterations == 0 && b.minSeconds > 0) registered->MinTime(b.minSeconds);
  }
  TableReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  for (const auto& [game, frames] : reporter.secondsPerFrame) PrintTable(game, frames);
  return 0;
}

}  // namespace nibblewick::bench
