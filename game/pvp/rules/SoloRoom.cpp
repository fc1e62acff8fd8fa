#include "game/pvp/rules/SoloRoom.h"

#include <vector>

#include "engine/services/json/Json.h"
#include "game/pvp/match/PvpRecords.h"
#include "game/pvp/rules/MatchRanking.h"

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

}  // namespace

TransactionOutcome Join(Json& node, const std::string& playerId, const std::string& playerName) {
  const std::optional<PVP::Room> room = Read(node);
  if (!room || room->start || playerId.empty()) return TransactionOutcome::Abort;
  if (room->players.Contains(playerId)) return TransactionOutcome::Commit;
  if (room->IsFull()) return TransactionOutcome::Abort;
  node["players"][playerId] = Written(PVP::Player(playerId, playerName, 0, 0, 0, 1, 0, 0, 0));
  node["playerScores"][playerId] = Written(PVP::PlayerScore(playerId, playerName, 0));
  node["playerChats"][playerId] = Written(PVP::PlayerChat(playerId, playerName, std::nullopt));
  return TransactionOutcome::Commit;
}

TransactionOutcome MarkStarted(Json& node) {
  const std::optional<PVP::Room> room = Read(node);
  if (!room || !room->IsFull()) return TransactionOutcome::Abort;
  node["start"] = true;
  return TransactionOutcome::Commit;
}

TransactionOutcome Settle(Json& node, std::optional<std::string>& winner) {
  winner.reset();
  const std::optional<PVP::Room> room = Read(node);
  if (!room) return TransactionOutcome::Abort;
  if (room->winner) {
    winner = room->winner;
    return TransactionOutcome::Abort;  // settled already: nothing to write
  }
  std::vector<PVP::PlayerScore> entries;
  for (const auto& [id, score] : room->playerScores) {
    if (!room->players.Contains(id)) continue;
    entries.push_back(score);
    entries.back().playerId = id;  // the entry's key is whose it is
  }
  if (entries.empty()) return TransactionOutcome::Abort;
  MatchRanking::Order(entries);
  winner = entries.front().playerId;
  if (!winner) return TransactionOutcome::Abort;
  node["winner"] = *winner;
  return TransactionOutcome::Commit;
}

}  // namespace SoloRoom
