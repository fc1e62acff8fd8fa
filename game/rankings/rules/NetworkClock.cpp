/*
 * Fetches the UTC time in a routine that repeats until an answer succeeds, and notes the outcome
 * of every answer in one record for the whole run. All hosts share that record, so OutOfReachSince
 * judges the connection and not a single ask.
 */
#include "game/rankings/rules/NetworkClock.h"

#include <deque>
#include <memory>
#include <utility>

#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/time/TimeOnline.h"
#include "game/online/access/FirebaseDatabaseManager.h"

namespace NetworkClock {

namespace {
// Held by a shared pointer in both the routine and the callback, so an answer that arrives after
// the routine was stopped still has somewhere to write.
struct Reading {
  bool answered = false;
  bool success = false;
  DateTime time;
};

// The real times of the failed answers since the last success, the latest kFailuresOutOfReach.
struct Failures {
  std::deque<double> at;
};

Failures& RecentFailures() { return foundation::RunState<Failures>(); }

void Count(bool success) {
  std::deque<double>& at = RecentFailures().at;
  if (success) {
    at.clear();
    return;
  }
  at.push_back(engine::World::Current().time().realtimeSinceStartup());
  if (at.size() > kFailuresOutOfReach) at.pop_front();
}
}  // namespace

engine::Routine IEGetTimeOnline(std::function<void(DateTime)> onTime) {
  while (true) {
    // While this is false nothing is asked or counted, so such passes do not bring the clock
    // nearer to out of reach.
    if (FirebaseDatabaseManager::CanActive()) {
      auto reading = std::make_shared<Reading>();
      TimeOnline::GetValueUTC([reading](DateTime time, bool success) { *reading = {true, success, time}; });
      engine::WaitUntil answered{[reading] { return reading->answered; }};
      co_await answered;
      Count(reading->success);
      if (reading->success) {
        onTime(reading->time);
        co_return;
      }
    }
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  }
}

// The front is the oldest kept failure, so testing it covers all three: failures at 10, 11 and 12
// seconds count for a wait begun at 10, but not for one begun at 11.
bool OutOfReachSince(double since) {
  const std::deque<double>& at = RecentFailures().at;
  return at.size() == kFailuresOutOfReach && at.front() >= since;
}

RoomSeat::Clock On(engine::Component& host) {
  engine::Ref<engine::Component> owner(&host);
  // The clock may be kept longer than its host, so the host is tested at each call; once it is
  // gone, the answer is not called.
  return [owner](std::function<void(DateTime)> answer) {
    if (owner) owner->StartRoutine(IEGetTimeOnline(std::move(answer)));
  };
}

}  // namespace NetworkClock
