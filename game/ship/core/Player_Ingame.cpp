/*
 * Keeps the stage state in two places: the level and the one-hit shield sit in a run-wide record
 * behind Statics(), while the super power, the EMP lock and the drone cooldowns are fields of the
 * component. SetPowerUp and SetLockAll change a flag together with its effect. OnDie hides the
 * effects but leaves the flags, and OnReborn shows the effects again from them.
 */
#include "game/ship/core/Player_Ingame.h"

#include <algorithm>
#include <vector>

#include "engine/core/Show.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"
#include "game/records/items/Board_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

namespace {

constexpr int kNotSet = -1;
constexpr int kSuperPowerTab = 2;

struct IngameStatics {
  bool initOneHitShield = false;
  bool hasOneHitShield = false;
  int lv = kNotSet;
};
IngameStatics& Statics() { return foundation::RunState<IngameStatics>(); }

}  // namespace

int Player_Ingame::Level() const {
  int& lv = Statics().lv;
  // The start points are stored on the first read, so later changes to them do not reach a running
  // stage unless the level is set back to -1.
  if (lv == kNotSet) lv = Player_Get_Datas::GetStartPowerUpPoints();
  return lv;
}

void Player_Ingame::SetLevel(int value) { Statics().lv = value; }

void Player_Ingame::SetPowerUp(bool value) {
  isSupperPower = value;
  Show(fxSupperPower, value);
}

void Player_Ingame::SetLockAll(bool value) {
  Show(empEffect, value);
  isLockAll = value;
}

bool Player_Ingame::HasOneHitShield(bool& startItem) {
  IngameStatics& statics = Statics();
  if (!statics.initOneHitShield) {
    // Marked as taken even when startItem is false, so an item offered later in the run stays with
    // the caller.
    statics.initOneHitShield = true;
    statics.hasOneHitShield = startItem;
    startItem = false;
  }
  return statics.hasOneHitShield;
}

bool Player_Ingame::HasOneHitShield() const { return Statics().hasOneHitShield; }

void Player_Ingame::SetHasOneHitShield(bool value) { Statics().hasOneHitShield = value; }

float Player_Ingame::timeSuperPowerUp() const {
  // Stat 3 wins over stat 0 and the two are not added. Values are percentages: 9 on a base of 6
  // gives 6 * 1.09 = 6.54 seconds.
  const int lengthPoints = Board_Items::GetStatPoints(kSuperPowerTab, 3);
  if (lengthPoints >= 1) return superDuration * (1 + Board_Items::GetStatValue(kSuperPowerTab, 3, lengthPoints) / 100);
  const int basePoints = Board_Items::GetStatPoints(kSuperPowerTab, 0);
  if (basePoints >= 1) return superDuration * (1 + Board_Items::GetStatValue(kSuperPowerTab, 0, basePoints) / 100);
  return superDuration;
}

void Player_Ingame::ResetStaticVariables() { Statics() = IngameStatics{}; }

void Player_Ingame::OnDie() {
  Show(empEffect, false);
  Show(fxSupperPower, false);
}

void Player_Ingame::OnReborn() {
  Show(empEffect, isLockAll);
  Show(fxSupperPower, isSupperPower);
}

float Player_Ingame::GetDroneAbilityCooldown(int indexSlot) {
  // Starts the cooldown as well as returning it: called at time 60, the slot is ready after 80. An
  // empty slot returns 0 and keeps its old ready time.
  if (Drone_Saved_Datas::GetDroneUsed(indexSlot) < 1) return 0;
  timeDroneAbilityReady.at(static_cast<std::size_t>(indexSlot)) =
      static_cast<float>(engine::Time::time()) + kDroneAbilityCooldown;
  return kDroneAbilityCooldown;
}

bool Player_Ingame::IsDroneAbilityReady(int indexSlot) const {
  return engine::Time::time() > timeDroneAbilityReady.at(static_cast<std::size_t>(indexSlot));
}

Player_Ingame* Player_Ingame::Of(const engine::Transform* shipRoot) {
  return shipRoot ? shipRoot->gameObject().GetComponentInChildren<Player_Ingame>(true) : nullptr;
}
