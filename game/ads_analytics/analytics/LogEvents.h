#pragma once
// The analytics channel of the social-network service; here only the stage funnel marker.
class LogEvents {
 public:
  // The first load of campaign stage `_indexStage` (0 to 4): its name with the index goes to
  // the debug log; no analytics event is sent.
  static void LogEventMapLoaded(int _indexStage);
};
