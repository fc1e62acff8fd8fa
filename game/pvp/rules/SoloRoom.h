#pragma once
// The transaction functions of a solo room, run on the room node "{0}/data-solos/{1}". They
// may run several times, first on the client's synced copy, and change nothing but the room.
#include <optional>
#include <string>
#include <vector>

#include "engine/services/database/Json.h"
#include "engine/services/database/Reference.h"
#include "game/pvp/rules/SoloBets.h"
#include "game/records/match/PvpRecords.h"

namespace SoloRoom {

inline constexpr int kPlaces = 2;  // a duel

// Adds the caller's player (ready), score (0 lives) and chat entries while the room is neither full
// nor started; a member already in a room that has not started commits it unchanged. A
// missing room, a full or started one, or a node that is no room aborts.
engine::database::TransactionOutcome Join(engine::database::Json& room, const std::string& playerId,
                                          const std::string& playerName);

// Opens the caller's room at `number` as its master with the stakes: a new duel room where the
// node is empty, or, not yet started, the caller's own room or one left without players (its
// tables emptied); the caller's entries are added when missing, and the caller is ready. A started room, another
// master's room with players, or a node that is no room aborts: a master never takes a
// started room again.
engine::database::TransactionOutcome Open(engine::database::Json& room, const std::string& number,
                                          const std::string& playerId, const std::string& playerName,
                                          const SoloBets::Stakes& stakes);

// Marks the room started; aborts unless it exists and is full.
engine::database::TransactionOutcome MarkStarted(engine::database::Json& room);

// Whether a member's live score tells that its record is finished: all its entries, or a
// death entry (0 lives after the start entry).
bool IsFinished(const PVP::PlayerScore& score);

struct Settlement {
  std::optional<std::string> winner;      // the stored winner; none when there is nobody to settle
  bool waiting = true;                    // undecided: a member still flies (or no answer came)
  bool storing = false;                   // this run stores the winner
  std::vector<PVP::PlayerScore> ranking;  // the members' scores once settled, the winner first
};

// Settles the duel once, when every member's record is finished, or, once `matchOver`, as the
// records stand (a member who left never finishes): the first caller stores the winner, the
// best of the room's scores (the destroyed behind the others); later callers read it. A
// missing room, or one without scores, settles nobody.
engine::database::TransactionOutcome Settle(engine::database::Json& room, bool matchOver, Settlement& settled);

}  // namespace SoloRoom
