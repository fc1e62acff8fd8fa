#pragma once
// The room placement as a routine: finds a room for an entry in the current week and puts the
// entry there, trying again 0.5 s (engine time) after a missing or full room or a failed
// transaction, until it has a seat or its component stops it.
//
//   StartRoutine(RoomSeat::Run(Board_Ranks::CampaignSeats(seed), entry, now, [](RoomSeat::Seat seat) { ... }));
#include <functional>
#include <string>

#include "engine/core/Routine.h"
#include "game/foundation/time/DateTime.h"
#include "game/rankings/rules/RankStruct.h"

namespace RoomSeat {

// Where a ranking keeps its rooms for a week, and how many a room holds.
struct Rooms {
  std::function<std::string(DateTime utcNow)> seasonOf;            // the week's text
  std::function<std::string(const std::string& season)> nodePath;  // the node above roomList
  int maxUsers = 20;
};

struct Seat {
  std::string season;
  std::string room;
};

// Answers the current UTC time once (the network clock in the game).
using Clock = std::function<void(std::function<void(DateTime)> answer)>;

// A transaction that has not completed after this long counts as failed.
inline constexpr float kTransactionSeconds = 20;

engine::Routine Run(Rooms rooms, Rankings::RankStruct entry, Clock clock, std::function<void(Seat)> onSeated);

}  // namespace RoomSeat
