#include "game/rankings/rules/NetworkClock.h"

#include <memory>
#include <utility>

#include "game/foundation/time/TimeOnline.h"
#include "game/online/access/FirebaseDatabaseManager.h"

namespace NetworkClock {

namespace {
struct Reading {
  bool answered = false;
  bool success = false;
  DateTime time;
};
}  // namespace

engine::Routine IEGetTimeOnline(std::function<void(DateTime)> onTime) {
  while (true) {
    if (FirebaseDatabaseManager::CanActive()) {
      auto reading = std::make_shared<Reading>();
      TimeOnline::GetValueUTC([reading](DateTime time, bool success) { *reading = {true, success, time}; });
      engine::WaitUntil answered{[reading] { return reading->answered; }};
      co_await answered;
      if (reading->success) {
        onTime(reading->time);
        co_return;
      }
    }
    co_await engine::WaitForSecondsRealtime{kRetrySeconds};
  }
}

RoomSeat::Clock On(engine::Component& host) {
  engine::Ref<engine::Component> owner(&host);
  return [owner](std::function<void(DateTime)> answer) {
    if (owner) owner->StartRoutine(IEGetTimeOnline(std::move(answer)));
  };
}

}  // namespace NetworkClock
