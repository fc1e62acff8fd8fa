#pragma once
// The ship's state during a stage, on the ship root and shared by the run's two ships: the
// power level, the super power, whether the weapon fires, the EMP lock, the one-hit shield
// taken from the start items and the weapon of the ship now shown. The weapons, the ship
// controller, the skills, the drop manager and the display read and write it.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Show.h"

class Player_Attack;

class Player_Ingame : public engine::Component {
 public:
  static constexpr float kDroneAbilityCooldown = 20;

  engine::Ref<engine::GameObject> fxSupperPower;  // shown while the super power runs
  bool IsBusy = false;                            // a touch ability holds the weapon
  bool isSupperPower = false;
  bool isAttacking = false;                         // the weapon fires
  bool skillActived = false;                        // a ship or drone skill runs
  float timeToResetSuperPowerUp = 0;                // game time at which the super power ends
  float superDuration = 6;                          // base length of a super power-up
  engine::Ref<Player_Attack> currentPlayer;         // the weapon of the ship now shown
  std::array<float, 2> timeDroneAbilityReady{};     // per drone slot, game time it is ready
  bool isLockAll = false;                           // the EMP lock is on
  engine::Ref<engine::GameObject> empEffect;        // shown while the EMP lock is on
  engine::Ref<engine::GameObject> invisibleShield;  // shown during the short invisibility

  // The power level (a run-wide value); the first read of a run takes the start points.
  int Level() const;
  void SetLevel(int value);
  bool IsPowerUp() const { return isSupperPower; }
  void SetPowerUp(bool value);
  bool IsAttacking() const { return isAttacking && !isLockAll; }
  void SetAttacking(bool value) { isAttacking = value; }
  bool IsLockAll() const { return isLockAll; }
  void SetLockAll(bool value);
  // The one-hit shield. The ship's start-up reads it with the run's start item, which the
  // first read of a run takes (and clears); later reads keep what the run holds.
  static bool HasOneHitShield(bool& startItem);
  bool HasOneHitShield() const;
  static void SetHasOneHitShield(bool value);
  static void BreakShieldOneHit() { SetHasOneHitShield(false); }
  // Seconds one super power-up lasts, lengthened by the super power-up item's points.
  float timeSuperPowerUp() const;
  // Level unset, one-hit shield not taken and not available.
  static void ResetStaticVariables();

  void ActiveInvisibleShield() { Show(invisibleShield, true); }
  void DeactiveInvisibleShield() { Show(invisibleShield, false); }
  void OnDie();
  void OnReborn();

  float GetDroneAbilityCooldown(int indexSlot);
  bool IsDroneAbilityReady(int indexSlot) const;

  // The in-stage state under a ship root, or nullptr.
  static Player_Ingame* Of(const engine::Transform* shipRoot);
};
