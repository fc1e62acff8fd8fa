/*
 * Applies the league's rules to JSON nodes in memory and answers Commit or Abort to say whether
 * the changed node is to be stored. Rooms are found by the number in "count", which names the
 * newest one: AllocateRoom reports a gap there, and RecreateLastRoom takes that number to fill it.
 * AddEntry then works on a single room, while AdvanceSeason and RepairProfile each handle a node
 * of their own. The functions on scores and places touch no node, and nothing is remembered
 * between calls.
 */
#include "game/arena/rules/LeagueRules.h"

#include <algorithm>

#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/time/DateText.h"
#include "game/foundation/time/MiddlePivotSort.h"

namespace LeagueRules {

namespace {

// A missing or non-numeric field reads as 0, and a fraction is cut off, so 2.7 gives 2.
int IntAt(const Json& node, const char* key) {
  const auto field = node.find(key);
  return field != node.end() && field->is_number() ? static_cast<int>(field->get<double>()) : 0;
}

// The room can take a player of `season`.
bool Joinable(const Json& room, int season, int maxRoomCount) {
  return room.is_object() && IntAt(room, "season") == season && IntAt(room, "count") < maxRoomCount;
}

Json& RoomListOf(Json& rooms) {
  Json& list = rooms["roomList"];
  if (!list.is_object()) list = Json::object();
  return list;
}

}  // namespace

TransactionOutcome AllocateRoom(Json& rooms, int season, int newSeason, int maxRoomCount, Allocation& out) {
  // A transaction may run again on a fresher node, so the result of an earlier run is cleared
  // first.
  out = {};
  if (rooms.is_null()) {
    rooms = Json{{"count", 1}, {"roomList", Json{{ArenaPaths::RoomName(1), NewArenaRoom(newSeason)}}}};
    out.room = 1;
    return TransactionOutcome::Commit;
  }
  if (!rooms.is_object()) return TransactionOutcome::Abort;
  const int newest = IntAt(rooms, "count");
  Json& list = RoomListOf(rooms);
  const auto last = list.find(ArenaPaths::RoomName(newest));
  out.room = newest;
  // With count 3 and no room-000003, the node is left for RecreateLastRoom and `out` carries the
  // 3.
  if (last == list.end()) {
    out.lastRoomMissing = true;
    return TransactionOutcome::Abort;
  }
  if (Joinable(*last, season, maxRoomCount)) return TransactionOutcome::Abort;
  // The old room is tested against `season`, but the new one is stamped with `newSeason`. When
  // room 3 is full, room-000004 is added and the count becomes 4.
  list[ArenaPaths::RoomName(newest + 1)] = NewArenaRoom(newSeason);
  rooms["count"] = newest + 1;
  out.room = newest + 1;
  return TransactionOutcome::Commit;
}

TransactionOutcome RecreateLastRoom(Json& rooms, int season, int newSeason, int maxRoomCount, int& room) {
  if (!rooms.is_object()) {
    room = -1;
    return TransactionOutcome::Abort;
  }
  Json& list = RoomListOf(rooms);
  const auto found = list.find(ArenaPaths::RoomName(room));
  if (found != list.end()) {
    if (Joinable(*found, season, maxRoomCount)) return TransactionOutcome::Abort;
    ++room;
  }
  list[ArenaPaths::RoomName(room)] = NewArenaRoom(newSeason);
  rooms["count"] = room;
  return TransactionOutcome::Commit;
}

TransactionOutcome AddEntry(Json& room, const ArenaUserStruct& entry, int season, int maxRoomCount) {
  if (!room.is_object() || IntAt(room, "season") != season) return TransactionOutcome::Abort;
  Json& users = room["userList"];
  if (!users.is_object()) users = EmptyUserList();
  const auto stored = users.find(entry.userID);
  if (stored != users.end()) {
    // A stored 500 beats a new 300 and stays; an equal score is overwritten. Both end in Commit,
    // so for a member Commit doesn't mean that the score changed.
    const bool keepStored = stored->is_object() && stored->contains("score") && IntAt(*stored, "score") > entry.score;
    if (!keepStored) *stored = ToDatabaseJson(entry);
    return TransactionOutcome::Commit;
  }
  const int count = IntAt(room, "count");
  // Tested after the member lookup, so a member can still update an entry in a full room.
  if (count >= maxRoomCount) return TransactionOutcome::Abort;
  users[entry.userID] = ToDatabaseJson(entry);
  // Raised from the stored field, not from the size of the list, which also holds the "null"
  // placeholder.
  room["count"] = count + 1;
  return TransactionOutcome::Commit;
}

TransactionOutcome AdvanceSeason(Json& setup, DateTime now, double summaryMinutes, int seasonMinutes, int indexMap) {
  if (!setup.is_object()) return TransactionOutcome::Abort;
  if (const auto end = setup.find("seasonEnd"); end != setup.end() && end->is_string()) {
    const std::optional<DateTime> storedEnd = ParseDateText(end->get<std::string>());
    // With 60 summary minutes the season is held for 3600 seconds after its end, and exactly at
    // that moment it may advance. A missing or unreadable end does not hold it.
    if (storedEnd && storedEnd->AddSeconds(summaryMinutes * 60.0) > now) return TransactionOutcome::Abort;
  }
  // Only fields already present are rewritten. The 0 passed to Starting below is not used, as the
  // count comes from here.
  if (setup.contains("seasonCount")) setup["seasonCount"] = IntAt(setup, "seasonCount") + 1;
  const ArenaRankSetup next = ArenaRankSetup::Starting(now.ToUniversalTime(), seasonMinutes, 0, indexMap);
  if (setup.contains("seasonStart")) setup["seasonStart"] = next.seasonStart;
  if (setup.contains("seasonEnd")) setup["seasonEnd"] = next.seasonEnd;
  if (setup.contains("indexMap")) setup["indexMap"] = indexMap;
  return TransactionOutcome::Commit;
}

// A room index of -1 counts as broken on levels 0 to 4; from level 5 up no room does.
bool IsBrokenRoom(int level, int room) {
  switch (level) {
    case 0: return room <= 37;
    case 1:
    case 2:
    case 4: return room != 1;
    case 3: return true;
    default: return false;
  }
}

TransactionOutcome RepairProfile(Json& profile, bool forced, Repair& out) {
  out = Repair::NoProfile;
  if (!profile.is_object()) return TransactionOutcome::Abort;
  out = Repair::Kept;
  const auto status = profile.find("status");
  if (status == profile.end()) return TransactionOutcome::Abort;
  const int state = IntAt(profile, "status");
  if (state == 0 || forced) {
    if (!IsBrokenRoom(IntAt(profile, "arenaRank"), IntAt(profile, "roomIndex"))) return TransactionOutcome::Abort;
    profile["status"] = -1;
    profile["roomIndex"] = -1;
    out = Repair::Reset;
    return TransactionOutcome::Commit;
  }
  // Other negative states, such as -2, keep the answer Kept.
  if (state == -1 || state >= 1) out = Repair::NotPlaced;
  return TransactionOutcome::Abort;
}

void SortRankList(std::vector<ArenaUserStruct>& list) {
  if (list.size() > 1) {
    SortByMiddlePivot(list, 0, static_cast<int>(list.size()) - 1,
                      [](const ArenaUserStruct& entry) { return entry.score; });
  }
  // The sort leaves the lowest score first, so the list is turned round. Another sort could order
  // ties differently and so change players' places.
  std::reverse(list.begin(), list.end());
}

std::optional<int> EntryScoreUnplaced(int arenaPoints, int lastArenaPoints) {
  // Tested before the lower bound, so 0 points with 12 waiting gives 1 and not an empty result.
  if (arenaPoints >= GameDatas::maxCheat || (lastArenaPoints > 0 && lastArenaPoints != arenaPoints)) return 1;
  if (arenaPoints < 1) return std::nullopt;
  return arenaPoints;
}

int EntryScorePlaced(int arenaPoints, int lastArenaPoints) {
  if (arenaPoints >= GameDatas::maxCheat || (lastArenaPoints > 0 && lastArenaPoints != arenaPoints)) return 1;
  return arenaPoints;
}

int LevelAfter(int level, int place, int count, int minUserCount, const std::vector<int>& upIndexs,
               const std::vector<int>& dropIndexs) {
  const auto index = static_cast<std::size_t>(level);
  // With a minimum of 10, 9 entries leave the level as it is, while a count of 0 passes. A
  // negative level turns into a huge index and is caught by the size tests.
  if ((count < minUserCount && count != 0) || index >= upIndexs.size() || index >= dropIndexs.size()) return level;
  // The upper limit is inclusive and the lower one is not: with limits 20 and 45, place 20 rises,
  // 21 to 45 stay and 46 drops.
  if (place <= upIndexs[index]) return std::min(level + 1, 9);
  if (place > dropIndexs[index]) return std::max(level - 1, 0);
  return level;
}

}  // namespace LeagueRules
