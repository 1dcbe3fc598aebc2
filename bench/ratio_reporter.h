// The benchmarks' figures are ratios: each case against a baseline (memcpy of the same bytes, or
// another library's routine) measured in the same run, so they stay comparable between machines.
// This reporter keeps every case's CPU time as the runs come in (the median when the runs are
// repeated) and, after the usual console output, prints each listed pair as subject / baseline.
// CPU time is compared so that other programs on a busy machine disturb the ratios less.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace q88::bench {

struct RatioPair {
  std::string label;     // what the line says
  std::string subject;   // the run name of the measured case
  std::string baseline;  // the run name of its baseline
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter(std::string title, std::vector<RatioPair> pairs) : title_(std::move(title)), pairs_(std::move(pairs)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
      times_[run.run_name.str()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }

  // Pairs with a run left out (by --benchmark_filter) are skipped.
  void Finalize() override {
    ConsoleReporter::Finalize();
    std::printf("\n%s\n", title_.c_str());
    for (const RatioPair& pair : pairs_) {
      const auto subject = times_.find(pair.subject);
      const auto baseline = times_.find(pair.baseline);
      if (subject == times_.end() || baseline == times_.end() || baseline->second <= 0) continue;
      std::printf("  %-34s %8.2f\n", pair.label.c_str(), subject->second / baseline->second);
    }
    std::fflush(stdout);
  }

 private:
  std::string title_;
  std::vector<RatioPair> pairs_;
  std::map<std::string, double> times_;
};

// Runs the registered benchmarks with a RatioReporter; the body of a benchmark program's main.
inline int RunWithRatios(int argc, char** argv, std::string title, std::vector<RatioPair> pairs) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(title), std::move(pairs));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace q88::bench
