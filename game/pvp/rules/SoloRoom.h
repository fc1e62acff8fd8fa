#pragma once
// The transaction functions of a solo room, run on the room node "{0}/data-solos/{1}". They
// may run several times, first on the client's synced copy, and change nothing but the room.
#include <optional>
#include <string>

#include "engine/services/database/Json.h"
#include "engine/services/database/Reference.h"

namespace SoloRoom {

// Adds the caller's player, score (0 lives) and chat entries while the room is neither full
// nor started; a member already in a room that has not started commits it unchanged. A
// missing room, a full or started one, or a node that is no room aborts.
engine::database::TransactionOutcome Join(engine::database::Json& room, const std::string& playerId,
                                          const std::string& playerName);

// Marks the room started; aborts unless it exists and is full.
engine::database::TransactionOutcome MarkStarted(engine::database::Json& room);

// Settles the duel once: the first caller stores the winner, the best of the room's scores
// (the destroyed behind the others); later callers read it. `winner` is the stored winner,
// none when the room is missing or has no scores.
engine::database::TransactionOutcome Settle(engine::database::Json& room, std::optional<std::string>& winner);

}  // namespace SoloRoom
