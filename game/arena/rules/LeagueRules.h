#pragma once
// The league's rules over the shared data, without any database: the transaction functions of
// the room search, the season advance and the repair (pure over the node they are given, so the
// client may run them again on fresher copies), the ranking order, the scores a player enters
// with, and where a place moves a level.
//
//   rooms:  {"count": newest room, "roomList": {"room-000001": room, ...}}
//   room:   {"count": entries, "season": s, "userList": {"null": "null", uid: entry, ...}}
#include <optional>
#include <vector>

#include "engine/services/database/Json.h"
#include "engine/services/database/Reference.h"
#include "game/arena/records/ArenaRecords.h"
#include "game/foundation/time/DateTime.h"

namespace LeagueRules {

using engine::database::Json;
using engine::database::TransactionOutcome;

// What the last run of the allocation left: the room to join (0 none) and whether the newest
// room named by the count is missing.
struct Allocation {
  int room = 0;
  bool lastRoomMissing = false;
};

// Opens the first room on an empty node; keeps the newest room while it is of `season` and has
// space (abort); else opens the next one of `newSeason` (commit).
TransactionOutcome AllocateRoom(Json& rooms, int season, int newSeason, int maxRoomCount, Allocation& out);

// Opens room `room` again when it is missing, or the next one when it exists but is of another
// season or full; `room` becomes -1 on a node that is no object.
TransactionOutcome RecreateLastRoom(Json& rooms, int season, int newSeason, int maxRoomCount, int& room);

// Puts the entry in a room of `season`: a member's entry is replaced unless it holds a higher
// score; a newcomer joins while the room has space and raises its count.
TransactionOutcome AddEntry(Json& room, const ArenaUserStruct& entry, int season, int maxRoomCount);

// One season advance of a level's setup at `now`: the count + 1, the season from `now` for
// `seasonMinutes`, the new start list. Aborts when the stored season (with its summary period)
// has not ended by `now`, so two clients that both saw it end advance it once.
TransactionOutcome AdvanceSeason(Json& setup, DateTime now, double summaryMinutes, int seasonMinutes, int indexMap);

// Sets a profile placed in one of the broken rooms back to not placed (repair tool).
enum class Repair { Reset, Kept, NotPlaced, NoProfile };
TransactionOutcome RepairProfile(Json& profile, bool forced, Repair& out);
bool IsBrokenRoom(int level, int room);

// Highest score first; equal scores in the order the game's quicksort leaves them, reversed.
void SortRankList(std::vector<ArenaUserStruct>& list);

// The score a player who holds no room enters with: none below 1 (no arena run yet); 1 for an
// implausible best or one that differs from the best waiting for upload.
std::optional<int> EntryScoreUnplaced(int arenaPoints, int lastArenaPoints);
// The running score of a placed player: the same, 0 included.
int EntryScorePlaced(int arenaPoints, int lastArenaPoints);

// The level after a season's `place` among `count` ranked entries (0: read from a stored
// place, which always moves).
int LevelAfter(int level, int place, int count, int minUserCount, const std::vector<int>& upIndexs,
               const std::vector<int>& dropIndexs);

}  // namespace LeagueRules
