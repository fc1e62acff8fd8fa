#pragma once
// The rankings' network clock: the UTC time of the web server TimeOnline asks, tried again
// every second of real time (also while the device has no network) until it answers.
//
//   RoomSeat::Clock clock = NetworkClock::On(*this);   // each ask runs on this component
//   clock([](DateTime utcNow) { ... });
//
// The asks run as routines of their host, so they stop with it; each ask has a routine of its
// own, so a new one never silences an older one.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/rankings/rules/RoomSeat.h"

namespace NetworkClock {

inline constexpr float kRetrySeconds = 1;

engine::Routine IEGetTimeOnline(std::function<void(DateTime)> onTime);
RoomSeat::Clock On(engine::Component& host);

}  // namespace NetworkClock
