#pragma once
// Console reporter that prints, after the run, each benchmark's time as a ratio of its
// baseline measured in the same run, with the limit it must stay under. When repetitions are
// run, the ratio is taken between the medians of the repetitions. The ratio of the CPU times
// follows: on a busy machine it leaves out the time the process waited for a core.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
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
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
        medians_[r.run_name.str()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
      else if (r.run_type == Run::RT_Iteration)
        times_[r.run_name.str()] = {r.GetAdjustedRealTime(), r.GetAdjustedCPUTime()};
    }
  }
  void Finalize() override {
    ConsoleReporter::Finalize();
    for (const RatioCheck& c : checks_) {
      const Times* ours = TimeOf(c.ours);
      const Times* baseline = TimeOf(c.baseline);
      if (!ours || !baseline) continue;
      const double ratio = ours->real / baseline->real;
      std::printf("ratio %s / %s = %.3f (limit %.2f)%s; of CPU times %.3f\n", c.ours.c_str(), c.baseline.c_str(), ratio,
                  c.limit, ratio <= c.limit ? "" : "  OVER LIMIT", ours->cpu / baseline->cpu);
    }
  }

 private:
  // The median of the repetitions when there were some, else the one run's time.
  struct Times {
    double real = 0, cpu = 0;
  };
  const Times* TimeOf(const std::string& name) const {
    for (const auto* times : {&medians_, &times_})
      if (auto it = times->find(name); it != times->end()) return &it->second;
    return nullptr;
  }

  std::vector<RatioCheck> checks_;
  std::map<std::string, Times> medians_, times_;
};

// For benches whose side walks objects scattered over the heap, so that one run swings with what
// else the machine does: the variants take turns over several repetitions and the medians count.
inline const std::vector<std::string> kInterleavedRepetitions{"--benchmark_repetitions=5",
                                                              "--benchmark_enable_random_interleaving=true",
                                                              "--benchmark_display_aggregates_only=true"};

// The main of a ratio benchmark. Each of `defaultFlags` ("--name=value") is used unless the
// command line sets that flag itself.
inline int RunWithRatios(int argc, char** argv, std::vector<RatioCheck> checks,
                         const std::vector<std::string>& defaultFlags = {}) {
  std::vector<std::string> flags;
  for (const std::string& flag : defaultFlags) {
    const std::string_view name = std::string_view(flag).substr(0, flag.find('='));
    const bool given = std::any_of(argv + 1, argv + argc, [&](const char* arg) {
      const std::string_view a(arg);
      return a.starts_with(name) && (a.size() == name.size() || a[name.size()] == '=');
    });
    if (!given) flags.push_back(flag);
  }
  std::vector<char*> args(argv, argv + argc);
  for (std::string& flag : flags) args.insert(args.begin() + 1, flag.data());
  int count = static_cast<int>(args.size());
  args.push_back(nullptr);
  benchmark::Initialize(&count, args.data());
  RatioReporter reporter(std::move(checks));
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
}

}  // namespace bench
