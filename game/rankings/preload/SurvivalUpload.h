#pragma once
// The upload of a survival or obstacle run's score from the results board: the membership of
// the variant is read; without one the player is seated in a room of the week (rooms of 100)
// with this run's entry and the membership is written; with one the stored entry is replaced
// only by a higher score.
//
//   StartRoutine(SurvivalUpload::Run(EndlessType::Normal, {uid, score, {ship1, ship2}}, clock,
//                                    [](bool stored) { ... }));
//
// It answers true when the score is stored or the stored one is at least as high; false when a
// read failed (an unreadable node is never taken for a missing one) or a write failed.
#include <functional>

#include "engine/core/Routine.h"
#include "game/rankings/preload/RankUpload.h"
#include "game/rankings/rules/RoomSeat.h"
#include "game/records/survival/Board_Survival.h"

namespace SurvivalUpload {

engine::Routine Run(EndlessType type, RankUpload::Points run, RoomSeat::Clock clock,
                    std::function<void(bool stored)> onEnd);

}  // namespace SurvivalUpload
