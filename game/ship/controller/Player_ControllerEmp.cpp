// The EMP lock: an EMP hit stops the weapon and the skills for 3 s; 7 s after the lock ends
// the stages and modes that have mines send the next one.
#include "engine/core/Random.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/controller/Player_Controller.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kMineMission = 4;
constexpr float kMineEntryY = 15, kMineDepth = 5;

bool StageSendsMines() {
  // In Normal mode off the branches, level 2 with mode 1 sends mines and level 2 with mode 0 does
  // not. A stage that fails this test can still qualify through the mission below.
  if (GameMode::playMode() == PlayMode::Normal && !Stage_Datas::IsBranch()) {
    const int level = Stage_Datas::LevelCurrent(), mode = Stage_Datas::ModeCurrent();
    if ((level == 2 && mode > 0) || (level == 1 && mode == 2)) return true;
  }
  return GameMode::IsActiveChallangeMissions(kMineMission) || GameMode::playMode() == PlayMode::Survival;
}

}  // namespace

void Player_Controller::EMPAttack() {
  // A pending release means the lock is already on, so a second hit only restarts the 3 s. Hits at
  // 0 s and 2 s unlock at 5 s, and the next mine is due at 12 s.
  if (IsInvoking(&Player_Controller::OnRespawnEMP)) {
    CancelInvoke(&Player_Controller::OnRespawnEMP);
  } else {
    if (Player_Attack* weapon = Ingame().currentPlayer.get()) weapon->StopAttack();
    Ingame().SetLockAll(true);
    EventDispatcherExtension::PostEvent(*this, EventID::LockSkills);
  }
  Invoke(&Player_Controller::OnRespawnEMP, kEmpLock);
}

void Player_Controller::OnRespawnEMP() {
  Ingame().SetLockAll(false);
  // Takes the weapon current at release, which a ship change may have replaced since the hit.
  if (Player_Attack* weapon = Ingame().currentPlayer.get()) weapon->StartAttack(false);
  EventDispatcherExtension::PostEvent(*this, EventID::UnlockSkills);
  Invoke(&Player_Controller::RespawnEMP, kEmpRespawn);
}

void Player_Controller::RespawnEMP() {
  // Asked when the 7 s are over, so the state at that moment decides.
  if (!StageSendsMines()) return;
  const float x = static_cast<float>(engine::Random::Global().Range(-4, 5));
  if (engine::GameObject* mine = PoolingManager::GetObject(kPoolEmpMine, {x, kMineEntryY, kMineDepth}))
    mine->SetActive(true);
}
