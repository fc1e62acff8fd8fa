/*
 * Runs two dependency checks, then logs one event and looks for it before and after the flush.
 */
#include "engine/services/analytics/AnalyticsService.h"

#include <gtest/gtest.h>

#include <future>

#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

TEST(AnalyticsService, TheDependencyCheckFailsAsSetThenServesAndEventsGoToTheLogAtTheFlush) {
  TempDirectory data;
  AnalyticsLog log(data.path());
  StandInSettings settings;
  settings.Set("analytics", "latencySeconds", 0);
  // The first check finds 1 failure left and fails; the second finds 0 and succeeds.
  settings.Set("analytics", "dependencyFailures", 1);
  AnalyticsService service(log, settings);
  for (const DependencyStatus expected : {DependencyStatus::UnavailableOther, DependencyStatus::Available}) {
    // A promise takes only one value, so each check needs a new one.
    std::promise<DependencyStatus> answer;
    service.CheckDependencies([&](DependencyStatus status) { answer.set_value(status); });
    // get() blocks until the answer arrives, so the checks run one after the other.
    EXPECT_EQ(answer.get_future().get(), expected);
  }
  service.LogEvent("unlock_ship", {{"index", std::int64_t{3}}, {"type", std::string("Gem")}});
  EXPECT_TRUE(log.records().ReadAll().empty());
  log.Flush();
  const auto lines = log.records().ReadAll();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["channel"], AnalyticsService::kChannel);
  EXPECT_EQ(lines[0]["parameters"], (JsonValue{{"index", 3}, {"type", "Gem"}}));
  EXPECT_TRUE(lines[0]["time"].is_string());
}

}  // namespace
}  // namespace engine
