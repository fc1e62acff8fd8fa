#pragma once
// The rankings' network clock: the UTC time of the web server TimeOnline asks, tried again
// every second of real time (also while the device has no network) until it answers.
//
//   RoomSeat::Clock clock = NetworkClock::On(*this);   // each ask runs on this component
//   clock([](DateTime utcNow) { ... });
//
// The asks run as routines of their host, so they stop with it; each ask has a routine of its
// own, so a new one never silences an older one. The asks keep on without end, but a board
// waiting on them can tell a player offline: the clock is out of reach once its last
// kFailuresOutOfReach answers were all failures (a device that reports a network it cannot
// reach the web through, or a web server that does not answer).
#include <cstddef>
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "game/rankings/rules/RoomSeat.h"

namespace NetworkClock {

inline constexpr float kRetrySeconds = 1;
inline constexpr std::size_t kFailuresOutOfReach = 3;

engine::Routine IEGetTimeOnline(std::function<void(DateTime)> onTime);
RoomSeat::Clock On(engine::Component& host);

// Whether the last kFailuresOutOfReach answers, of any ask, were failures that all came at or
// after `since` (the world's real time since start-up); a success starts the count anew.
bool OutOfReachSince(double since);

}  // namespace NetworkClock
