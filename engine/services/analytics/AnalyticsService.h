#pragma once
// The analytics service, played locally: a dependency check that answers on the service's
// own thread (failing while the settings' "analytics": "dependencyFailures" count lasts,
// so a later check can succeed), and events appended to the analytics log. The game's own
// channel decides when events go out; this is only the service's end.
#include <functional>
#include <string>

#include "engine/services/analytics/AnalyticsLog.h"
#include "engine/services/analytics/DependencyStatus.h"
#include "engine/services/standins/ServiceThread.h"
#include "engine/services/standins/StandInSettings.h"

namespace engine {

class AnalyticsService {
 public:
  static constexpr const char* kChannel = "analytics";

  AnalyticsService(AnalyticsLog& log, const StandInSettings& settings);

  // done runs on the service's thread.
  void CheckDependencies(std::function<void(DependencyStatus)> done);
  void LogEvent(const std::string& name, const EventParameters& parameters = {});

 private:
  AnalyticsLog& log_;
  DependencyCheck dependencies_;
  ServiceThread thread_;
};

}  // namespace engine
