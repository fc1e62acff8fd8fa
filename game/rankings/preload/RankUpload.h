#pragma once
// The upload of a won stage's campaign points, once the checks have passed: the membership of
// the week is read; without one the player is seated in a room of the current seed with this
// run's points and the membership is written, with one the stored entry gets the points added.
//
//   StartRoutine(RankUpload::Run({uid, points, {ship1, ship2}}, clock, [](RankResuft end) { ... }));
//
// It ends Done when the last write succeeded; Reload when that write failed, or when the
// membership or the entry could not be read (an unreadable node is never taken for a missing
// one, so a stored score is never replaced by a lower one); NetworkError when the network clock
// gave no time within `kClockSeconds`.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/rankings/preload/RankPreload.h"
#include "game/rankings/rules/RoomSeat.h"

namespace RankUpload {

struct Points {
  std::string idMine;
  int points = 0;
  std::array<int, 2> ships{-1, -1};  // the run's two ship ids
};

inline constexpr float kClockSeconds = 60;

engine::Routine Run(Points run, RoomSeat::Clock clock, std::function<void(RankResuft)> onEnd);

}  // namespace RankUpload
