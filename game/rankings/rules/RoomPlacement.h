#pragma once
// How a ranking entry finds its room: the two transaction functions that the room placement
// runs, first on a season node (or a season's seed node) and then on the chosen room. Both may
// run several times, first on the client's synced copy; they change nothing but the node they
// are given and the chosen room.
//
//   node:  {"count": n, "roomList": {"room-000001": room, ...}}
//   room:  {"count": entries, "userList": {"null": "null", uid: entry, ...}}
#include <optional>
#include <string>

#include "engine/services/database/Json.h"
#include "engine/services/database/Reference.h"
#include "game/rankings/rules/RankStruct.h"

namespace RoomPlacement {

// "room-" and the number in six digits: room-000001 for room 1.
std::string RoomName(int number);

// The room number after the first "-" of its name ("room-000012" is 12); 0 without one.
int RoomNumber(const std::string& room);

// An empty room: {count 0, userList {"null": "null"}}.
engine::database::Json EmptyRoom();

// Chooses the newest room while it has space; opens the next one when the newest is full
// (commit), or the first on an empty node (commit). Leaves `chosen` empty when the newest
// room named by the count is missing.
engine::database::TransactionOutcome ChooseRoom(engine::database::Json& node, int maxUsers,
                                                std::optional<std::string>& chosen);

// Puts the entry in the room: a member keeps the higher of the stored and the new score and
// the count stays; a newcomer is added while the room has space and raises the count. A full
// room or a node that is no room aborts.
engine::database::TransactionOutcome JoinRoom(engine::database::Json& room, const Rankings::RankStruct& entry,
                                              int maxUsers);

}  // namespace RoomPlacement
