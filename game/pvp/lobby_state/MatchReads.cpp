/*
 * Turns database answers into match participants and opponents. Each routine starts a read, waits
 * until the shared answer is marked done, and only then looks at its value. DrawOpponents fills
 * one pool through AddRecords, draws from it without replacement, and reads each drawn player
 * through ReadPlayer before handing both lists to GP_PVP_Manager.
 */
#include "game/pvp/lobby_state/MatchReads.h"

#include "engine/core/Random.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/OnlinePaths.h"
#include "game/online/boards/Board_Profile.h"
#include "game/online/boards/ProfileView.h"
#include "game/pvp/recorder/GP_PVP_Manager.h"
#include "game/records/match/PvpPaths.h"

namespace MatchReads {

namespace {

using Pool = std::vector<PVP::PVPPlayDatas>;

// A missing child or a value that is not a string becomes an empty text, which AddRecords then
// filters out.
std::string TextOf(const FirebaseDatabaseManager::Snapshot& record, const char* field) {
  const FirebaseDatabaseManager::Snapshot child = record.Child(field);
  return child.Value().is_string() ? child.Value().get<std::string>() : std::string();
}

// Adds the records under `path` to the pool: each child's "playerId" and "datas" texts.
engine::Routine AddRecords(std::string path, bool isBot, std::shared_ptr<Pool> pool) {
  // The answer is shared between the database callback and the wait condition, so it stays alive
  // until both have let go of it.
  auto read = std::make_shared<AwaitAnswer::Answer<std::optional<FirebaseDatabaseManager::Snapshot>>>();
  FirebaseDatabaseManager::Instance()->DownloadDatabase(path, AwaitAnswer::Filling(read));
  engine::WaitUntil answered{[read] { return read->done; }};
  co_await answered;
  // A failed read adds nothing and still ends normally, so the caller goes on with the pool it
  // has.
  if (!read->value) co_return;
  const std::string mine = DataUser::userID().value_or("");
  for (const FirebaseDatabaseManager::Snapshot& record : read->value->Children()) {
    PVP::PVPPlayDatas datas{TextOf(record, "playerId"), TextOf(record, "datas"), isBot};
    if (datas.playerId.empty() || datas.datas.empty() || datas.playerId == mine) continue;
    pool->push_back(std::move(datas));
  }
}

}  // namespace

std::optional<PVP::Player> FromProfile(const std::string& playerId, const std::optional<ProfileStruct>& profile) {
  // Returning early here is what lets the lambda below dereference the profile.
  if (!profile) return std::nullopt;
  const auto number = [&](const char* key) { return ProfileView::IntOf(profile->KeyInt, key); };
  return PVP::Player(playerId, ProfileView::TextOf(profile->KeyString, "PlayerName"), number("AvatarId"), 0, 0,
                     number("PlayerUsed0"), number("PlayerUsed1"), number("DroneUsed0"), number("DroneUsed1"));
}

engine::Routine ReadPlayer(std::string playerId, std::shared_ptr<AwaitAnswer::Answer<std::optional<PVP::Player>>> out) {
  // An id read from the database becomes a path only when it can be an account key.
  if (!OnlinePaths::IsAccountKey(playerId)) {
    // The answer is marked done even though nothing was read; a caller polling it would otherwise
    // wait forever.
    out->done = true;
    co_return;
  }
  auto profile = std::make_shared<AwaitAnswer::Answer<std::optional<ProfileStruct>>>();
  Board_Profile::GetProfile(playerId, AwaitAnswer::Filling(profile));
  engine::WaitUntil answered{[profile] { return profile->done; }};
  co_await answered;
  out->value = FromProfile(playerId, profile->value);
  auto progress = std::make_shared<AwaitAnswer::Answer<std::optional<PVP::PlayerPvPDatas>>>();
  engine::Routine read = ReadRecord<PVP::PlayerPvPDatas>(PvpPaths::UserDatas(playerId), progress);
  co_await std::move(read);
  // Rank and level keep the 0 that FromProfile gave them unless both reads delivered a value.
  if (out->value && progress->value) {
    out->value->rank = progress->value->pvpRank;
    out->value->level = progress->value->pvpLevel;
  }
  out->done = true;
}

engine::Routine DrawOpponents(int rank, int map, std::size_t count, std::shared_ptr<std::size_t> drawnCount) {
  auto pool = std::make_shared<Pool>();
  engine::Routine players = AddRecords(PvpPaths::TournamentUsers(rank, map), false, pool);
  co_await std::move(players);
  // With count 3 and two usable player records the bots join the same pool, so a bot can be drawn
  // ahead of a player.
  if (pool->size() < count) {
    engine::Routine bots = AddRecords(PvpPaths::TournamentMachines(rank, map), true, pool);
    co_await std::move(bots);
  }
  Pool drawn;
  while (!pool->empty() && drawn.size() < count) {
    // The upper bound has to be exclusive for the iterator to stay inside the pool, and the loop
    // condition keeps the range from being empty.
    const auto at = pool->begin() + engine::Random::Global().Range(0, static_cast<int>(pool->size()));
    drawn.push_back(std::move(*at));
    // Erasing the moved-from record prevents the same entry from being drawn twice.
    pool->erase(at);
  }
  // Counted before the profiles are read, so it can exceed the number of opponents SetOpponents
  // keeps.
  if (drawnCount) *drawnCount = drawn.size();
  if (drawn.empty()) co_return;
  std::vector<std::optional<PVP::Player>> profiles;
  for (const PVP::PVPPlayDatas& record : drawn) {
    auto player = std::make_shared<AwaitAnswer::Answer<std::optional<PVP::Player>>>();
    engine::Routine reading = ReadPlayer(record.playerId, player);
    co_await std::move(reading);
    // An empty result is pushed too, which keeps profile i at the place of record i.
    profiles.push_back(std::move(player->value));
  }
  GP_PVP_Manager::SetOpponents(std::move(drawn), std::move(profiles));
}

}  // namespace MatchReads
