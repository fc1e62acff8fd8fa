/*
 * Answers dependency checks on its own thread and appends events to the shared log directly from
 * the caller's thread.
 */
#include "engine/services/analytics/AnalyticsService.h"

namespace engine {
namespace {

constexpr const char* kSettings = "analytics";

}  // namespace

AnalyticsService::AnalyticsService(AnalyticsLog& log, const StandInSettings& settings)
    : log_(log),
      dependencies_(static_cast<int>(settings.Number(kSettings, "dependencyFailures", 0))),
      thread_(settings.Number(kSettings, "latencySeconds", 0.1, 0), settings.answerClock()) {}

void AnalyticsService::CheckDependencies(std::function<void(DependencyStatus)> done) {
  // The count of failures drops when the task runs, not when the check is asked for.
  thread_.Run([this, done = std::move(done)] { done(dependencies_.Next()); });
}

void AnalyticsService::LogEvent(const std::string& name, const EventParameters& parameters) {
  log_.Append(kChannel, name, parameters);
}

}  // namespace engine
