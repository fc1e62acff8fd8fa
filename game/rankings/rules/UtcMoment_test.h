#pragma once
// Test support for the rankings: UTC moments from calendar fields, and a writer or read run
// to its answer on an online test world.
#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "game/foundation/time/DateTime.h"
#include "game/online/access/OnlineTestWorld_test.h"

inline DateTime Utc(int y, unsigned m, unsigned d, int hh = 0, int mm = 0, int ss = 0) {
  using namespace std::chrono;
  const sys_days day{year{y} / month{m} / d};
  const std::int64_t seconds = day.time_since_epoch().count() * 86400LL + hh * 3600 + mm * 60 + ss;
  return {DateTime::kUnixEpochTicks + seconds * DateTime::kTicksPerSecond, DateTimeKind::Utc};
}

// Runs a writer and answers its word (0 or 1), or -1 when none came.
inline int RunWrite(OnlineTestWorld& online, const std::function<void(std::function<void(bool)>)>& writer) {
  auto answer = std::make_shared<int>(-1);
  writer([answer](bool done) { *answer = done ? 1 : 0; });
  online.RunUntil([answer] { return *answer >= 0; });
  return *answer;
}

// The stored node as compact JSON, empty when nothing is stored.
inline std::string StoredText(OnlineTestWorld& online, const std::string& path) {
  const auto read = online.client->Ref(path).Get();
  online.RunUntil([&] { return read.IsCompleted(); });
  return read.Result().Exists() ? read.Result().RawJson() : "";
}
