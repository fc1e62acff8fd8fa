#include "game/stage/director/GP_Endgame.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/scenes/FadeScreen.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/records/home/Board_Home.h"
#include "game/ship/core/IPlayer.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/director/ResultsHandOff.h"
#include "game/stage/display/GP_Display.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/BranchStageKind.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr float kResultPause = 2;  // seconds the result is shown before the fly-out
constexpr float kFlyOutDelay = 1;
constexpr float kFlyOutFallback = 4;  // real seconds
constexpr float kDipDepth = 2;
constexpr float kLeaveHeight = 15;
constexpr float kDipAcceleration = 0.3f;    // per frame
constexpr float kClimbAcceleration = 0.5f;  // per frame
constexpr float kResultsDelay = 1.5f;

// Whether an enemy is still on the field; enemies gone from the scene no longer count.
bool EnemiesLeft() {
  auto& enemies = GP_Datas::Instance().listActiveEnemies;
  std::erase_if(enemies, [](const engine::Ref<engine::GameObject>& enemy) { return enemy == nullptr; });
  return !enemies.empty();
}

void ReloadStage() {
  if (FadeScreen* fade = FadeScreen::instance()) fade->FadeOut([] { ScenesManager::ReloadScene(); }, true);
  else ScenesManager::ReloadScene();
}

}  // namespace

bool GP_Endgame::IsMissionDone() {
  const GP_Datas& run = GP_Datas::Instance();
  switch (GameMode::playMode()) {
    case PlayMode::Normal: {
      const int stage = GP_Setup::Instance().stageIndex();
      if (Stage_Datas::IsBranch() && BranchStageKindOf(stage) == BranchStageKind::Evade)
        return Board_Endgame::GetMissionCompleted(run.starGetCount, run.starCount) >= 0;
      if (Stage_Datas::IsBranch() && BranchStageKindOf(stage) == BranchStageKind::Help)
        return Board_Endgame::GetMissionCompleted(run.supplyGetCount, run.supplyCount) >= 0;
      return Board_Endgame::GetMissionCompleted(GP_Datas::killCount(), run.countEnemies) >= 0;
    }
    case PlayMode::Challange: return GameMode::indexChallange() != 1 || run.supplyGetCount >= run.supplyCount;
    default: return true;
  }
}

void GP_Endgame::StartCheckEndgame(Action _endgame) {
  StopRoutine(checking);
  checking = StartRoutine(CheckEndgame(std::move(_endgame)));
}

engine::Routine GP_Endgame::CheckEndgame(Action _endgame) {
  while (EnemiesLeft() || GP_States::gameState() != GameState::Playing) co_await engine::WaitForFixedUpdate{};

  // The ship can no longer be hit.
  for (engine::Collider2D* collider : player->gameObject().GetComponents<engine::Collider2D>())
    collider->SetEnabled(false);
  bool victory = IsMissionDone();
  IHealth* health = player->gameObject().GetComponentInParent<IHealth>(true);
  if (health && health->GetCurrentHealth() == 0) {
    victory = false;
  } else if (IPlayer* ship = player->gameObject().GetComponentInParent<IPlayer>(true)) {
    ship->SetVictory();
  }
  gpDisplay->HidePause();
  engine::Time::SetTimeScale(1);
  gpDisplay->Summary();
  gpDisplay->SetEndgame(victory);

  co_await engine::WaitForSeconds{kResultPause};
  // A defeat in the meantime has handed the run off already: one hand-off per run.
  if (GP_States::gameState() == GameState::Endgame) co_return;
  _endgame();
  engine::Ref<GP_Endgame> self(this);
  MoveOutPlayer([self, victory] {
    if (self) self->OpenBoardVictory(victory);
  });
  co_await engine::WaitForFixedUpdate{};
}

void GP_Endgame::MoveOutPlayer(Action _gameEnded) {
  engine::Time::SetTimeScale(1);
  StopRoutine(movePlayer);
  movePlayer = StartRoutine(MovePlayer(std::move(_gameEnded)));
}

engine::Routine GP_Endgame::MovePlayer(Action _gameEnded) {
  StartRoutine(FixBugMovePlayerTimeOut(_gameEnded));
  co_await engine::WaitForSeconds{kFlyOutDelay};
  // A dip, then straight up out of the screen, each leg accelerating from rest.
  for (int leg = 0; leg < 2; ++leg) {
    engine::Vector3 at = player->position();
    const bool climb = leg == 1;
    const engine::Vector3 target =
        climb ? engine::Vector3{at.x, kLeaveHeight, at.z} : at - engine::Vector3{0, kDipDepth, 0};
    if (climb) Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Flying, 1);
    float speed = 0;
    while (at != target) {
      at = engine::Vector3::MoveTowards(at, target, speed * engine::Time::deltaTime());
      player->SetPosition(at);
      speed += climb ? kClimbAcceleration : kDipAcceleration;
      co_await engine::NextFrame{};
    }
  }
  if (_gameEnded) _gameEnded();
}

engine::Routine GP_Endgame::FixBugMovePlayerTimeOut(Action _gameEnded) {
  co_await engine::WaitForSecondsRealtime{kFlyOutFallback};
  if (_gameEnded) _gameEnded();
  StopRoutine(movePlayer);
}

void GP_Endgame::OpenBoardVictory(bool _victory) {
  StopAllRoutines();
  if (GameMode::playMode() == PlayMode::Normal) {
    // Surviving a campaign stage to its end opens the next one, mission met or not; the last
    // stage of an unlocked zone waits for the map board to open the next zone.
    const int target = Stage_Datas::StageTarget();
    if (GP_Setup::Instance().stageIndex() == target && target < Stage_Datas::ZoneUnlocked() * 10 + 9)
      Stage_Datas::SetStageTarget(target + 1);
  }
  Board_Endgame::victory() = _victory;
  Board_Home::SetVictoryCount(_victory ? Board_Home::VictoryCount() + 1 : 0);
  WriteResultsHandOff();

  if (GameMode::playMode() == PlayMode::FightBoss && GameMode::waveIndex() < Map_Get_Datas::GetNumberWaves() - 1) {
    // The next wave's set-up keeps the run's statistics and ship line-up.
    GameMode::waveIndex() += 1;
    ReloadStage();
    return;
  }
  Invoke(&GP_Endgame::OpenEndgame, kResultsDelay);
}

void GP_Endgame::OpenEndgame() { LeaveStage(Board_Endgame::victory()); }
