/*
 * Fetches league records from the online database and passes the results to callbacks. The reads
 * wait for a LeagueDatabase child routine and then look at the shared record it filled; the
 * routine frame and the pending answer share ownership of that record. SetUserProfile is the one
 * writer here, and it holds back its caller until the profile is stored.
 */
#include <memory>
#include <utility>

#include "game/arena/league/ArenaLeague.h"
#include "game/arena/league/LeagueDatabase.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/foundation/store/JsonParse.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"
#include "game/records/arena/ArenaConfig.h"

namespace ArenaManager {

engine::Routine LoadRemoteConfigs(std::function<void(bool read)> answer) {
  // Closed first, so a failed or absent read leaves the arena closed.
  ArenaConfig::IsOpen() = false;
  if (!FirebaseDatabaseManager::CanActive() || !FirebaseDatabaseManager::Instance()) {
    answer(false);
    co_return;
  }
  auto read = std::make_shared<LeagueDatabase::Read>();
  engine::Routine get = LeagueDatabase::Get(ArenaPaths::IsOpen(), read);
  co_await std::move(get);
  const bool present = read->node && read->node->Exists() && read->node->Value().is_number();
  // A stored 1 opens the arena and a stored 0 closes it, yet both answer true: the answer tells
  // only whether a number was read.
  ArenaConfig::IsOpen() = present && read->node->Value().get<double>() > 0;
  answer(present);
}

engine::Routine LoadRankSetups(int level, std::function<void(std::optional<ArenaRankSetup>)> answer) {
  auto read = std::make_shared<LeagueDatabase::Read>();
  engine::Routine get = LeagueDatabase::Get(ArenaPaths::RankConfig(level), read);
  co_await std::move(get);
  answer(read->node ? ReadArenaRankSetup(read->node->Value()) : std::nullopt);
}

engine::Routine IECheckLogInRank(std::string uid, std::function<void(bool, std::optional<ArenaUserProfile>)> answer) {
  if (!OnlinePaths::IsAccountKey(uid)) {
    answer(false, std::nullopt);
    co_return;
  }
  auto read = std::make_shared<LeagueDatabase::Read>();
  engine::Routine get = LeagueDatabase::Get(ArenaPaths::UserProfile(uid), read);
  co_await std::move(get);
  if (!read->node) {
    answer(false, std::nullopt);
    co_return;
  }
  // True with no profile is a successful read that yielded none, which CheckLogInRank takes for a
  // new player; false is a failed read.
  answer(true, ReadArenaProfile(read->node->Value()));
}

engine::Routine SetUserProfile(ArenaUserProfile profile, std::function<void(bool)> answer) {
  if (!OnlinePaths::IsAccountKey(profile.id)) {
    if (answer) answer(false);
    co_return;
  }
  const std::string path = ArenaPaths::UserProfile(profile.id);
  const std::string json = JsonParse::ToJson(profile);
  // There is no limit on attempts. While the database is inactive the loop only waits, and false
  // is answered solely for an unusable id.
  for (;;) {
    if (FirebaseDatabaseManager::CanActive()) {
      auto write = std::make_shared<LeagueDatabase::Write>();
      engine::Routine set = LeagueDatabase::Set(path, json, write);
      co_await std::move(set);
      if (write->done) break;
    }
    co_await engine::WaitForSecondsRealtime{kProfileRetrySeconds};
  }
  if (answer) answer(true);
}

engine::Routine GetTimeSpan(int level, std::function<void(DateTime)> answer) {
  auto setup = std::make_shared<std::optional<ArenaRankSetup>>();
  engine::Routine load =
      LoadRankSetups(level, [setup](std::optional<ArenaRankSetup> read) { *setup = std::move(read); });
  co_await std::move(load);
  // Without a readable setup or end time the routine ends and the callback is not called.
  if (!*setup) co_return;
  if (const std::optional<DateTime> end = (*setup)->SeasonEndTime()) answer(*end);
}

}  // namespace ArenaManager
