// The ship's revive after a death and its extra life instead of one.
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/controller/Player_Controller.h"
#include "game/ship/controller/Player_Physics.h"
#include "game/ship/core/IPlayerTalent.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship/core/ShipTexts.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/ship/hazards/Energy_Shockwave.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/skills/Player_Ability.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/ControlLocks.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kDroid103 = 103;
constexpr engine::Vector3 kDroidEntry{0, -14, 0};
constexpr engine::Vector3 kNearer{0, 0, -0.5f};
constexpr float kExtraLifeTimeScale = 0.05f;
constexpr float kHealFrames = 100, kHealFrameTime = 0.02f;  // the heal-back reaches its target in about 2 s

// Droid 103 joins a revive on the first stage of each five, in every boss fight, and only in
// the first revives of a run.
bool Droid103JoinsRevive() {
  // The count may be 0 or 1 here; from 2 on the droid stays away, boss fights included.
  if (Board_Items::GetStatPoints(kDroid103, 4) <= 0 || GP_Datas::countReborn() > 1) return false;
  if (GameMode::playMode() == PlayMode::FightBoss) return true;
  const int stage = GP_Setup::Instance().stageIndex();
  // The index starts at 0, so in Normal mode the droid joins at indexes 0, 4, 9, 14 and so on.
  return GameMode::playMode() == PlayMode::Normal && (stage == 0 || (stage + 1) % 5 == 0);
}

}  // namespace

void Player_Controller::Reborning(engine::GameObject* ship) {
  inReborning = true;
  if (playerTalentScript) playerTalentScript->reborning = true;
  // With no ship given, the revive goes on with the weapon and index already current.
  if (ship) {
    player = ship->transform();
    // The sibling index is the child index that ChangeSequence reads, so a later change starts
    // from the revived ship.
    currentPlayer = player->GetSiblingIndex();
    if (auto* weapon = ship->GetComponent<Player_Attack>()) Ingame().currentPlayer = *weapon;
  }
  Player_Attack* weapon = Ingame().currentPlayer.get();
  // OnDie switched the ship objects off, so the root and the weapon's object are turned on before
  // firing restarts.
  gameObject().SetActive(true);
  if (weapon) {
    weapon->gameObject().SetActive(true);
    SetSkeletonAlpha(&weapon->transform(), kRebornAlpha);
  }
  playerHealthScript->GainHealth(Player_Health::StartHealth(), false);
  playerHealthScript->isAlive = true;
  // From here to RebornDone the ship is protected three ways: invincible, no contact damage, hit
  // boxes off.
  playerHealthScript->Invincible = true;
  Ingame().IsBusy = false;
  if (weapon) weapon->StartAttack(true);
  playerPhysicsScript->activeHitEnemey = false;
  Ingame().OnReborn();
  SetHitBoxes(false);
  if (Board_Items::GetStatPoints(1, 1) > 0)
    EventDispatcherExtension::PostEvent(*this, EventID::OnGetItemLvUp, transform().position());
  if (Droid103JoinsRevive())
    if (engine::GameObject* droid = PoolingManager::GetObject(kDroid103, kDroidEntry)) {
      // The shield is tied to the droid: it starts only if the pool supplied one, and its duration
      // is the droid's own time-out.
      playerAbilityScript->ActiveShieldDroid103(Droid_Data_Balance::GetDroidTimeOut(kDroid103));
      droid->SetActive(true);
    }
  ClearEnemies();
  // A finish still pending from an earlier revive would end this one's protection too soon, so it
  // is dropped and the full time starts again.
  CancelInvoke(&Player_Controller::RebornDone);
  Invoke(&Player_Controller::RebornDone, Player_Get_Datas::TimeResetInvincible);
}

void Player_Controller::ClearEnemies() { Energy_Shockwave::Spawn(kReviveClearDamage, ShipPosition() + kNearer); }

void Player_Controller::RebornDone() {
  inReborning = false;
  SetHitBoxes(true);
  if (Player_Attack* weapon = Ingame().currentPlayer.get()) SetSkeletonAlpha(&weapon->transform(), 1);
  // A shield still running keeps its protection past the revive. With droid 101's shield up,
  // contact damage stays off and Invincible is not cleared; OnShieldDroidActive101(false) does
  // both later.
  if (isActiveShieldBySkill) {
    playerPhysicsScript->activeHitEnemey = false;
  } else if (isActiveShieldOnehit || isActiveShieldByDroid101 || isActiveShieldByDroid103) {
    playerPhysicsScript->activeHitEnemey = !isActiveShieldByDroid101 && !isActiveShieldByDroid103;
  } else {
    playerHealthScript->Invincible = false;
    playerPhysicsScript->activeHitEnemey = true;
  }
  if (playerTalentScript) playerTalentScript->reborning = false;
  // A reference into the stored list, so setting it to false below uses the item up and the next
  // revive does not get it again.
  bool& shieldItem = GP_Datas::listRebornUseItems()[GP_Datas::kItemShield];
  if (shieldItem) {
    // Has to come before Startup, which asks Player_Ingame whether the shield is held.
    Player_Ingame::SetHasOneHitShield(true);
    Startup();
    shieldItem = false;
    // The stock goes down by one unless the shield was the free item.
    if (Panel_Items::IndexItemFree() != GP_Datas::kItemShield)
      Stage_Datas::SetItemCount(GP_Datas::kItemShield, Stage_Datas::GetItemCount(GP_Datas::kItemShield) - 1);
  }
}

// Step 1 of both extra lives: alive again with 1 point of health, invincible, untouchable.
void Player_Controller::RevivedInPlace() {
  if (Player_Attack* weapon = Ingame().currentPlayer.get()) SetSkeletonAlpha(&weapon->transform(), kRebornAlpha);
  // HealHp starts its count at 1 to allow for this point.
  playerHealthScript->GainHealth(1, false);
  playerHealthScript->Invincible = true;
  playerPhysicsScript->activeHitEnemey = false;
  SetHitBoxes(false);
  inReborning = true;
  if (playerTalentScript) playerTalentScript->reborning = true;
  CancelInvoke(&Player_Controller::RebornDone);
  Invoke(&Player_Controller::RebornDone, Player_Get_Datas::TimeResetInvincible);
}

void Player_Controller::OnExtralife() {
  // Outside PVP the game stops until the player lets go, then heals to half. In PVP time is never
  // touched and the heal goes up to full health.
  if (GameMode::playMode() != PlayMode::PVP) {
    StartRoutine(ExtraLife());
    return;
  }
  EventDispatcherExtension::PostEvent(*this, EventID::OnExtraLife);
  RevivedInPlace();
  ShowTextEffect(kPoolExtraLifeText, ShipPosition() + kNearer, "txt_ability_name_16");
  StartRoutine(HealHp(1));
}

engine::Routine Player_Controller::ExtraLife() {
  RevivedInPlace();
  // Time stands still until the touch ends, so the wait below depends on input and not on seconds.
  engine::Time::SetTimeScale(0);
  ControlLocks::Run().lockOnlyPosition = true;
  ControlLocks::Run().lockRestoreTime = true;
  if (engine::GameObject* effect = PoolingManager::GetObject(kPoolExtraLifeEffect, ShipPosition() + kNearer))
    effect->SetActive(true);
  co_await engine::WaitUntil{&Player_Controller::noTouch};
  ShowTextEffect(kPoolExtraLifeText, ShipPosition() + kNearer, "txt_ability_name_16");
  // Time has to move again before HealHp can make progress, as it heals by deltaTime.
  engine::Time::SetTimeScale(kExtraLifeTimeScale);
  StartRoutine(HealHp(0.5f));
  ControlLocks::Run().lockOnlyPosition = false;
  ControlLocks::Run().lockRestoreTime = false;
}

engine::Routine Player_Controller::HealHp(float percent) {
  const float target = Player_Health::StartHealth() * percent;
  // Health per second. With a start health of 1000 and percent 0.5 the target is 500, so 500 / 100
  // / 0.02 = 250 a second.
  const float rate = target / kHealFrames / kHealFrameTime;
  float healed = 1;
  // Counts only what this routine gives, so damage taken meanwhile does not lengthen it. The last
  // step may pass the target by less than one frame's worth, and a target of 1 or less heals
  // nothing.
  while (target > healed) {
    const float step = rate * engine::Time::deltaTime();
    healed += step;
    playerHealthScript->GainHealth(step, false);
    co_await engine::NextFrame{};
  }
}

bool Player_Controller::noTouch() {
  // The frame of a press or release still counts as a touch, so the wait in ExtraLife ends on the
  // first frame with no input at all.
  return !engine::Input::GetMouseButton(0) && !engine::Input::GetMouseButtonDown(0) &&
         !engine::Input::GetMouseButtonUp(0) && engine::Input::touchCount() == 0;
}
