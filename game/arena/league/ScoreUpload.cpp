/*
 * Places a player's score in a league room and records that room in the player's profile.
 * TryToUploadRankDatas drives the sequence: back up a pending best, enter the room through
 * SetUserRank, store the profile, then clear the pending best. FindRoom serves players without a
 * room. Rooms are changed in transactions, whose handlers may run repeatedly on the client's
 * thread, so they capture values and shared results.
 */
#include <memory>
#include <utility>

#include "game/arena/league/ArenaLeague.h"
#include "game/arena/league/LeagueDatabase.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/arena/rules/LeagueRules.h"
#include "game/foundation/store/GameDatas.h"
#include "game/rankings/rules/SurvivalRanks.h"
#include "game/records/arena/ArenaManager.h"

namespace ArenaManager {

namespace {

using engine::database::Json;

// The level's setup, none when it is absent or unreadable.
engine::Routine ReadSetup(int level, std::shared_ptr<std::optional<ArenaRankSetup>> out) {
  engine::Routine load = LoadRankSetups(level, [out](std::optional<ArenaRankSetup> setup) { *out = std::move(setup); });
  co_await std::move(load);
}

// A room for a player without one: the allocation, and the recreation of a missing last room.
// 0 or less: none to be had.
engine::Routine FindRoom(const ArenaUserProfile& profile, std::shared_ptr<int> room) {
  *room = 0;
  const int level = profile.arenaRank;
  const int season = profile.season;
  const int maxRoomCount = MaxRoomCount();
  auto setup = std::make_shared<std::optional<ArenaRankSetup>>();
  engine::Routine read = ReadSetup(level, setup);
  co_await std::move(read);
  // The room stays 0, which ends the search in SetUserRank.
  if (!*setup) co_return;
  const int newSeason = (*setup)->seasonCount;

  // What counts is what the handler's last run left, committed or not.
  auto allocation = std::make_shared<LeagueRules::Allocation>();
  auto transaction = std::make_shared<LeagueDatabase::Transaction>();
  engine::Routine allocate = LeagueDatabase::Transact(
      ArenaPaths::Rooms(level),
      [allocation, season, newSeason, maxRoomCount](Json& rooms) {
        // Runs on the current room data at each attempt, so the allocation must be taken from the
        // last run and not from an earlier one.
        return LeagueRules::AllocateRoom(rooms, season, newSeason, maxRoomCount, *allocation);
      },
      transaction);
  co_await std::move(allocate);
  if (!allocation->lastRoomMissing) {
    *room = allocation->room;
    co_return;
  }

  // Time has passed during the allocation, so the season count is read again before the room is
  // recreated.
  engine::Routine reread = ReadSetup(level, setup);
  co_await std::move(reread);
  if (!*setup) co_return;
  const int recreatedSeason = (*setup)->seasonCount;
  auto recreated = std::make_shared<int>(allocation->room);
  const int missing = allocation->room;
  engine::Routine recreate = LeagueDatabase::Transact(
      ArenaPaths::Rooms(level),
      [recreated, missing, season, recreatedSeason, maxRoomCount](Json& rooms) {
        *recreated = missing;
        // The number is put back to the missing room before each run, so a change made by an
        // earlier run does not carry over into the next.
        return LeagueRules::RecreateLastRoom(rooms, season, recreatedSeason, maxRoomCount, *recreated);
      },
      transaction);
  co_await std::move(recreate);
  *room = *recreated;
}

}  // namespace

engine::Routine SetUserRank(ArenaUserProfile profile, ArenaUserStruct entry, std::function<void(int)> answer) {
  // The loop makes kRoomTries - 1 attempts: a value of 5 would give four. The profile's own index
  // is not changed, so a player without a room searches afresh each time, while a known room is
  // tried again.
  for (int triesLeft = kRoomTries - 1; triesLeft > 0; --triesLeft) {
    int room = profile.roomIndex;
    if (room == -1) {
      auto found = std::make_shared<int>(0);
      engine::Routine find = FindRoom(profile, found);
      co_await std::move(find);
      // No room to be had ends the attempts at once and answers -1.
      if (*found < 1) break;
      room = *found;
    }
    const int season = profile.season;
    const int maxRoomCount = MaxRoomCount();
    auto transaction = std::make_shared<LeagueDatabase::Transaction>();
    engine::Routine add = LeagueDatabase::Transact(
        ArenaPaths::Room(profile.arenaRank, room),
        [entry, season, maxRoomCount](Json& value) {
          return LeagueRules::AddEntry(value, entry, season, maxRoomCount);
        },
        transaction);
    co_await std::move(add);
    // An entry that was refused or timed out leads to the next attempt; only a commit yields the
    // room.
    if (transaction->committed) {
      answer(room);
      co_return;
    }
  }
  answer(-1);
}

void BackUpDatas(std::function<void(bool)> answer) { SurvivalRanks::BackUpDatas(std::move(answer)); }

engine::Routine TryToUploadRankDatas(ArenaUserProfile profile, ArenaUserStruct entry,
                                     std::function<void(std::optional<ArenaUserProfile>)> answer) {
  // Taken once at the start, so the backup and the final clearing depend on the same decision.
  const bool bestPending = GameDatas::LastArenaPoints() > 0;
  if (bestPending) {
    auto backedUp = std::make_shared<bool>(false);
    // Only the end of the backup matters here; its result is ignored.
    BackUpDatas([backedUp](bool) { *backedUp = true; });
    engine::WaitUntil backup{[backedUp] { return *backedUp; }};
    co_await backup;
  }
  auto room = std::make_shared<int>(-1);
  engine::Routine search = SetUserRank(profile, entry, [room](int found) { *room = found; });
  co_await std::move(search);
  // Leaving here keeps the pending best, so a later upload can still use it.
  if (*room == -1) {
    answer(std::nullopt);
    co_return;
  }
  profile.roomIndex = *room;
  profile.status = 0;
  // Written after the room entry has committed, so the new room index is not stored before the
  // entry exists.
  engine::Routine write = SetUserProfile(profile);
  co_await std::move(write);
  // Cleared last: an interruption before this point leaves the best pending instead of losing it.
  if (bestPending) GameDatas::SetLastArenaPoints(-1);
  answer(profile);
}

}  // namespace ArenaManager
