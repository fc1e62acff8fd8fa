/*
 * Fills the league with starting data: a setup for each level, and ten made-up players. The
 * players go through the same SetUserRank and SetUserProfile steps as real ones, so rooms are
 * allocated by the usual rules.
 */
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/Random.h"
#include "game/arena/league/ArenaLeague.h"
#include "game/arena/league/LeagueDatabase.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/store/JsonParse.h"
#include "game/rankings/rules/NetworkClock.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/ships/Player_Get_Datas.h"

namespace ArenaManager {

namespace {

int DrawActiveShip() {
  // An empty list gives 0; otherwise the upper bound passed to Range has to be exclusive for the
  // index to stay inside the list.
  const std::vector<int>& ships = Player_Get_Datas::GetListAllIdPlayerActived();
  if (ships.empty()) return 0;
  return ships[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(ships.size())))];
}

// One made-up player placed in a room of level 0.
engine::Routine PlaceRandomUser(int i, std::shared_ptr<int> placed) {
  char id[16];
  // An i of 7 gives "user-007", eight characters and a terminator, well within the buffer.
  std::snprintf(id, sizeof id, "user-%03d", i);
  engine::Random& random = engine::Random::Global();
  ArenaUserProfile profile(id, random.Range(60, 101), 0, -1, 0, 0);
  const ArenaUserStruct entry(id, std::string("name-") + id, DrawActiveShip() - 10001, DrawActiveShip(),
                              DrawActiveShip(), random.Range(1, 1000));
  auto room = std::make_shared<int>(-1);
  engine::Routine search = SetUserRank(profile, entry, [room](int found) { *room = found; });
  co_await std::move(search);
  // A player who got no room is not counted, and no profile is written.
  if (*room == -1) co_return;
  profile.roomIndex = *room;
  engine::Routine write = SetUserProfile(profile);
  co_await std::move(write);
  ++*placed;
}

}  // namespace

engine::Routine SetRankSetups(std::function<void(bool)> answer) {
  // The loop below indexes the season times by level, so there must be at least kLevelCount of
  // them.
  if (SeasonTimes().size() < kLevelCount) ApplyConfig();
  auto now = std::make_shared<DateTime>();
  engine::Routine clock = NetworkClock::IEGetTimeOnline([now](DateTime time) { *now = time; });
  // One clock reading serves all levels, so their first seasons start from the same moment.
  co_await std::move(clock);
  bool written = true;
  for (int level = 0; level < kLevelCount; ++level) {
    const ArenaRankSetup setup =
        ArenaRankSetup::Starting(now->ToUniversalTime(), SeasonTimes()[static_cast<std::size_t>(level)], 0, 0);
    auto write = std::make_shared<LeagueDatabase::Write>();
    engine::Routine set = LeagueDatabase::Set(ArenaPaths::RankConfig(level), JsonParse::ToJson(setup), write);
    co_await std::move(set);
    // One failed write turns the answer false, but the remaining levels are still written.
    written = written && write->done;
  }
  if (answer) answer(written);
}

engine::Routine SetUserRandom(std::function<void(int)> answer) {
  auto placed = std::make_shared<int>(0);
  for (int i = 0; i < 10; ++i) {
    // Players are placed one after another, so each search comes after the previous player's entry
    // has been settled.
    engine::Routine place = PlaceRandomUser(i, placed);
    co_await std::move(place);
  }
  if (answer) answer(*placed);
}

}  // namespace ArenaManager
