/*
 * Decides whether an ended stage earns ranking points and uploads them while the scenes change.
 * SetPreload works out the points and either ends at Exit or passes them on with the run's ships.
 * The upload routine then needs a network time, passed checks and a player ID, in that order,
 * before it stores anything. Each step that fails writes its own result to one static value, which
 * the results board polls.
 */
#include "game/rankings/preload/RankPreload.h"

#include <memory>
#include <vector>

#include "engine/core/World.h"
#include "game/foundation/store/DataUser.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/rankings/access/RankAccess.h"
#include "game/rankings/preload/RankUpload.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/NetworkClock.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {
struct RankStatics {
  // Exit by default, so a board that opens before any upload has started does not wait for one.
  RankResuft rankResuft = RankResuft::Exit;
};
}  // namespace

RankResuft& RankPreload::rankResuft() { return foundation::RunState<RankStatics>().rankResuft; }

int RankPreload::RunPoints(int killCount, int countEnemies) {
  if (GameMode::playMode() != PlayMode::Normal || Stage_Datas::IsBranch() || !Board_Ranks::IsOpen() ||
      !Board_Ranks::RequestAccess())
    return 0;
  const int stage = Stage_Datas::StageCurrent(), mode = Stage_Datas::ModeCurrent(), level = Stage_Datas::LevelCurrent();
  const int stars = Stage_Datas::GetStarStageMaster(stage, mode);
  // With a mission count of 1 at level 1, reached is 1 + 1 + 1 = 3.
  const int reached = Board_Endgame::GetMissionCompleted(killCount, countEnemies) + level + 1;
  // The first argument is reached only when it beats the stored stars: reached 3 over stored 2
  // passes 3, over stored 3 passes 0.
  return Board_Ranks::GetRankPoints(stars < reached ? reached : 0, reached, stage, mode, level);
}

void RankPreload::SetPreload(bool victory, int killCount, int countEnemies) {
  rankResuft() = RankResuft::Loading;
  const int points = victory ? RunPoints(killCount, countEnemies) : 0;
  // A lost or uncounted stage ends here, in the same call, with no routine started and no network
  // used.
  if (points < 1) {
    rankResuft() = RankResuft::Exit;
    return;
  }
  PreloadRankings(points, RunShips());
}

std::array<int, 2> RankPreload::RunShips() {
  const std::vector<int>& players = GP_Setup::Instance().indexPlayers();
  return {players.size() > 0 ? players[0] : -1, players.size() > 1 ? players[1] : -1};
}

void RankPreload::PreloadRankings(int rankPoints, std::array<int, 2> ships) {
  // Tested before the routine starts, so a missing network is known at once and the results board
  // can take over.
  if (!FirebaseDatabaseManager::CanActive()) {
    rankResuft() = RankResuft::NetworkError;
    return;
  }
  rankResuft() = RankResuft::Loading;
  if (RankPreload* preload = Instance()) preload->StartRoutine(preload->Upload(rankPoints, ships));
}

engine::Routine RankPreload::Upload(int rankPoints, std::array<int, 2> ships) {
  const RoomSeat::Clock ask = clock ? clock : NetworkClock::On(*this);
  // The network clock first: without a time within the bound the upload is a network error.
  auto timed = std::make_shared<bool>(false);
  // Only the arrival of an answer matters here; the time is dropped, and the upload gets the same
  // clock to ask for itself.
  ask([timed](DateTime) { *timed = true; });
  const double giveUp = world().time().realtimeSinceStartup() + RankUpload::kClockSeconds;
  engine::WaitUntil timeKnown{
      [this, timed, giveUp] { return *timed || world().time().realtimeSinceStartup() > giveUp; }};
  co_await timeKnown;
  if (!*timed) {
    rankResuft() = RankResuft::NetworkError;
    co_return;
  }
  auto ready = std::make_shared<bool>(false);
  engine::Routine checks =
      RankAccess::Ready(Board_Ranks::IsOpenPath(), kOpenTries, [ready](bool passed) { *ready = passed; });
  co_await std::move(checks);
  // Read after the checks, because they sign the player in and the ID may not exist before.
  const std::string idMine = DataUser::userID().value_or("");
  if (!*ready || idMine.empty()) {
    rankResuft() = RankResuft::Exit;
    co_return;
  }
  engine::Routine upload =
      RankUpload::Run({idMine, rankPoints, ships}, ask, [](RankResuft end) { rankResuft() = end; });
  co_await std::move(upload);
}
