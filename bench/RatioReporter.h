#pragma once
// Console reporter that prints, after the run, each benchmark's time as a ratio of its
// baseline measured in the same run, with the limit it must stay under.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace bench {

struct RatioCheck {
  std::string ours;
  std::string baseline;
  double limit;  // ours / baseline must not exceed it
};

class RatioReporter : public benchmark::ConsoleReporter {
 public:
  explicit RatioReporter(std::vector<RatioCheck> checks) : checks_(std::move(checks)) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) times_[r.benchmark_name()] = r.GetAdjustedRealTime();
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const RatioCheck& c : checks_) {
      if (!times_.count(c.ours) || !times_.count(c.baseline)) continue;
      double ratio = times_[c.ours] / times_[c.baseline];
      std::printf("ratio %s / %s = %.3f (limit %.2f)%s\n", c.ours.c_str(), c.baseline.c_str(), ratio, c.limit,
                  ratio <= c.limit ? "" : "  OVER LIMIT");
    }
  }

 private:
  std::vector<RatioCheck> checks_;
  std::map<std::string, double> times_;
};

// The main of a ratio benchmark.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioCheck> checks) {
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter(std::move(checks));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
