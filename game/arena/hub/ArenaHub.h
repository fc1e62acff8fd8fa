#pragma once
// The arena's older entry hub, a tool no board uses: when its object becomes active it runs a
// chain of checks on its own root, each a routine that reports a status to the next, and stops
// at the first that fails: the open status (the root's "rank-configs" read as one season
// record), the version gate, the sign-in and backup chain, the season end (an ended season
// moves to today, UTC, for three days) and the player's profile in the root's user list (the
// list made when missing). Every link and handler runs on the main thread.
//
//   status: 1 success, 0 an older build (version link), -1 failure, -2 no network
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/services/database/Json.h"
#include "engine/services/database/Reference.h"
#include "game/arena/records/ArenaPaths.h"
#include "game/arena/records/ArenaRecords.h"

class LogInFirebase;

class ArenaHub : public engine::Component {
 public:
  static constexpr int kSeasonDays = 3;

  // ---- scene data ----
  std::string pathRoot = ArenaPaths::kToolsRoot;
  engine::Ref<LogInFirebase> logInFirebase;  // the sign-in and backup chain

  // ---- state ----
  std::optional<ArenaRankSetup> arenaSetup;  // kept between runs
  engine::RoutineHandle mainCoroutine;

  void OnEnable() override { Init(); }
  // Without network nothing; else the chain from its first link.
  void Init();
  static bool IsNetworkConnected();
  void StopMainCoroutine();

  engine::Routine CheckArenaOpenStatus(std::function<void(int)> callback);
  engine::Routine CheckLastestGameVersion(std::function<void(int)> callback);
  engine::Routine CheckBackup(std::function<void(int)> callback);
  engine::Routine CheckRankSeasonEnd(std::function<void(int)> callback);
  engine::Routine CheckAndGetUserArenaProfile(std::function<void(std::optional<ArenaUserProfile>)> callback);
  // Nothing is uploaded: answers false after the frame.
  engine::Routine UploadUserArenaProfileDatas(ArenaUserProfile profile, std::function<void(bool)> callback);

  void OnCheckArenaIsOpen(int status);
  void OnCheckLastestGameVersion(int status);
  void OnCheckBackup(int status);
  void OnCheckRankSeasonIsEnd(int status);
  void OnCheckAndGetUserArenaProfile(std::optional<ArenaUserProfile> profile);

  // The user list's transaction: (true, the user's entry or none) when it completed.
  engine::Routine CheckListArenaProfileIsReady(
      std::string userId, std::function<void(bool, std::optional<engine::database::Json>)> callback);

  // The season record moved to the UTC date of `now` for three days, its count + 1.
  static engine::database::TransactionOutcome MoveSeason(engine::database::Json& configs, DateTime now);

 private:
  // Stops the running link and starts `link`.
  void StartLink(engine::Routine link);
};
