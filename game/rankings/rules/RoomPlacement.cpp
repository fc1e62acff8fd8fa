/*
 * Finds or opens a room with ChooseRoom, then seats the player with JoinRoom. The two run as
 * separate transactions, so a chosen room may fill up in between, and JoinRoom therefore checks
 * the space again.
 */
#include "game/rankings/rules/RoomPlacement.h"

#include <cstdio>
#include <exception>

#include "game/foundation/store/JsonParse.h"

namespace RoomPlacement {

using engine::database::Json;
using engine::database::TransactionOutcome;

namespace {

std::int64_t CountOf(const Json& node) {
  const auto count = node.find("count");
  return count != node.end() && count->is_number_integer() ? count->get<std::int64_t>() : 0;
}

}  // namespace

std::string RoomName(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "room-%06d", number);
  return name;
}

// Leading zeros are harmless: "000012" is read as 12. Text without digits makes stoi throw, which
// also ends as 0.
int RoomNumber(const std::string& room) {
  const std::size_t dash = room.find('-');
  if (dash == std::string::npos) return 0;
  try {
    return std::stoi(room.substr(dash + 1));
  } catch (const std::exception&) {
    return 0;
  }
}

// The "null" entry keeps the user list in place, as Firebase stores no empty map; it is not part
// of the count.
Json EmptyRoom() { return Json{{"count", 0}, {"userList", Json{{"null", "null"}}}}; }

TransactionOutcome ChooseRoom(Json& node, int maxUsers, std::optional<std::string>& chosen) {
  chosen.reset();
  // Cleared above on each run, because a repeated transaction must not keep the choice of an
  // earlier one.
  if (!node.is_object()) {
    node = Json{{"count", 1}, {"roomList", Json{{RoomName(1), EmptyRoom()}}}};
    chosen = RoomName(1);
    return TransactionOutcome::Commit;
  }
  const int newest = static_cast<int>(CountOf(node));
  const auto rooms = node.find("roomList");
  if (rooms == node.end() || !rooms->is_object() || !rooms->contains(RoomName(newest))) {
    return TransactionOutcome::Abort;
  }
  if (CountOf((*rooms)[RoomName(newest)]) >= maxUsers) {
    (*rooms)[RoomName(newest + 1)] = EmptyRoom();
    node["count"] = newest + 1;
    chosen = RoomName(newest + 1);
    return TransactionOutcome::Commit;
  }
  // Abort is the normal end here: there is nothing to write, yet a room was found. Callers must
  // look at `chosen`, not at the outcome.
  chosen = RoomName(newest);
  return TransactionOutcome::Abort;
}

TransactionOutcome JoinRoom(Json& room, const Rankings::RankStruct& entry, int maxUsers) {
  if (!room.is_object() || !entry.userID) return TransactionOutcome::Abort;
  const Json newEntry = Json::parse(JsonParse::ToJson(entry));
  Json& users = room["userList"];
  if (!users.is_object()) users = Json{{"null", "null"}};
  const std::int64_t count = CountOf(room);
  const auto stored = users.find(*entry.userID);
  // Members are handled before the space check, so a player in a full room can still improve. A
  // stored 80 beats a new 50 and the old entry stays whole; an equal score is replaced by the new
  // entry.
  if (stored != users.end()) {
    const bool keepStored = stored->is_object() && stored->contains("score") && (*stored)["score"].is_number() &&
                            (*stored)["score"].get<double>() > entry.score;
    if (!keepStored) *stored = newEntry;
    return TransactionOutcome::Commit;
  }
  if (count >= maxUsers) return TransactionOutcome::Abort;
  users[*entry.userID] = newEntry;
  room["count"] = count + 1;
  return TransactionOutcome::Commit;
}

}  // namespace RoomPlacement
