/*
 * Joins, opens, starts and settles a two-place room by editing the JSON node that a transaction
 * hands in. Except for a brand-new room, the node is first parsed into a PVP::Room to decide on,
 * and the changes then go into the raw JSON. Each function decides before it writes, so an abort
 * leaves the node as it came. Settle also reports to its caller through a Settlement, which it
 * fills anew on each run.
 */
#include "game/pvp/rules/SoloRoom.h"

#include <algorithm>
#include <vector>

#include "engine/services/json/Json.h"
#include "game/pvp/rules/MatchRanking.h"
#include "game/pvp/rules/MatchRecord.h"
#include "game/records/match/PvpRecords.h"

namespace SoloRoom {

using engine::database::Json;
using engine::database::TransactionOutcome;

namespace {

std::optional<PVP::Room> Read(const Json& node) {
  if (!node.is_object()) return std::nullopt;
  engine::JsonResult<PVP::Room> room = engine::FromJson<PVP::Room>(node.dump());
  return room ? std::move(room.value) : std::nullopt;
}

Json Written(const auto& record) { return Json::parse(engine::ToJson(record)); }

// The member's player (ready to fly), score and chat entries, each under the member's id.
void AddEntries(Json& node, const std::string& playerId, const std::string& playerName) {
  PVP::Player player(playerId, playerName, 0, 0, 0, 1, 0, 0, 0);
  player.isReady = true;
  node["players"][playerId] = Written(player);
  node["playerScores"][playerId] = Written(PVP::PlayerScore(playerId, playerName, 0));
  node["playerChats"][playerId] = Written(PVP::PlayerChat(playerId, playerName, std::nullopt));
}

}  // namespace

TransactionOutcome Join(Json& node, const std::string& playerId, const std::string& playerName) {
  const std::optional<PVP::Room> room = Read(node);
  if (!room || room->start || playerId.empty()) return TransactionOutcome::Abort;
  // Tested before IsFull, so that a member of a full room who joins again commits instead of being
  // refused.
  if (room->players.Contains(playerId)) return TransactionOutcome::Commit;
  if (room->IsFull()) return TransactionOutcome::Abort;
  AddEntries(node, playerId, playerName);
  return TransactionOutcome::Commit;
}

TransactionOutcome Open(Json& node, const std::string& number, const std::string& playerId,
                        const std::string& playerName, const SoloBets::Stakes& stakes) {
  if (playerId.empty()) return TransactionOutcome::Abort;
  if (node.is_null()) {
    PVP::Room room;
    room.roomId = number;
    room.max = kPlaces;
    node = Written(room);
  } else {
    const std::optional<PVP::Room> room = Read(node);
    if (!room || room->start) return TransactionOutcome::Abort;
    if (room->IsEmpty()) {
      // All three tables are emptied, not just the players, so no score or chat entry of someone
      // who left stays in the reopened room.
      for (const char* table : {"players", "playerScores", "playerChats"}) node[table] = Json::object();
    } else if (room->master != playerId) {
      return TransactionOutcome::Abort;
    }
  }
  node["master"] = playerId;
  // A member who reopens the room keeps its score and chat entries; only the ready flag is set.
  if (node["players"].contains(playerId)) node["players"][playerId]["isReady"] = true;
  else AddEntries(node, playerId, playerName);
  node["coins"] = stakes.coins;
  node["gems"] = stakes.gems;
  node["medals"] = stakes.medals;
  return TransactionOutcome::Commit;
}

TransactionOutcome MarkStarted(Json& node) {
  const std::optional<PVP::Room> room = Read(node);
  if (!room || !room->IsFull()) return TransactionOutcome::Abort;
  node["start"] = true;
  return TransactionOutcome::Commit;
}

bool IsFinished(const PVP::PlayerScore& score) {
  // No lives alone proves nothing, as a member who has just joined has 0 too: 6 entries with 0
  // lives is finished, 1 entry with 0 lives is not.
  return score.dataLength >= MatchRecord::kCompleteEntries || (score.dataLength > 1 && score.life == 0);
}

TransactionOutcome Settle(Json& node, bool matchOver, Settlement& settled) {
  settled = Settlement{.waiting = false};
  const std::optional<PVP::Room> room = Read(node);
  if (!room) return TransactionOutcome::Abort;
  std::vector<PVP::PlayerScore>& entries = settled.ranking;
  for (const auto& [id, score] : room->playerScores) {
    // The score of someone no longer among the players takes no part.
    if (!room->players.Contains(id)) continue;
    entries.push_back(score);
    entries.back().playerId = id;  // the entry's key is whose it is
  }
  MatchRanking::Order(entries);
  if (room->winner) {
    // Settled already: nothing to write; the stored winner stays first.
    settled.winner = room->winner;
    // The scores may rank differently from when the winner was stored, so the winner is moved to
    // the front and the others keep their order.
    std::stable_partition(entries.begin(), entries.end(),
                          [&](const PVP::PlayerScore& entry) { return entry.playerId == room->winner; });
    return TransactionOutcome::Abort;
  }
  if (entries.empty()) return TransactionOutcome::Abort;
  if (!matchOver && !std::all_of(entries.begin(), entries.end(), IsFinished)) {
    // Drops the ranking gathered so far and turns waiting back to true.
    settled = Settlement{};
    return TransactionOutcome::Abort;
  }
  settled.winner = entries.front().playerId;
  settled.storing = true;
  node["winner"] = *settled.winner;
  return TransactionOutcome::Commit;
}

}  // namespace SoloRoom
