#include "game/ads_analytics/analytics/LogEvents.h"

#include "game/foundation/debug/Debug.h"

void LogEvents::LogEventMapLoaded(int _indexStage) {
  Morvix::Utility::Debug::LogFormat("LogEventMapLoaded {0}", _indexStage);
}
