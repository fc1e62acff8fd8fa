/*
 * Runs a ship weapon's firing cycle from timers and flags. StartAttack arms the timers and clears
 * stopAttack, the skill calls go through StopAttack and StartAttack, and AttackStep checks the
 * gates before FireStep picks the volleys. StepKind lets just one of Update and FixedUpdate drive
 * the cycle.
 */
#include "game/ship_weapons/core/StandardWeapon.h"

#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/stage/state/GP_States.h"

namespace {
constexpr float kShowCopyMainCannonPeriod = 3;
constexpr int kExtraShellsAbility = 4;
constexpr int kShowCopyLevelStep = 4;
}  // namespace

void StandardWeapon::OnEnable() {
  numberAddMainCannonCount = demo ? 0 : AbilityCount(kExtraShellsAbility);
  if (Player_Ingame* ingame = playerIngameScript(); demo && ingame) ingame->SetLevel(1);
}

// Answering true also advances the timers, so ask once per shot. With numberAddMainCannonCount 2
// and rateAddMainCannon 0.2, shots at 10.0, 10.2 and 10.4 bring the turn count to 1, 2 and 3; the
// third exceeds 2, so the count returns to 0 and the next burst waits until 10.4 plus
// timeRateMainCannon. Until then timeToShotMainCannon stays in the past and only the delay timer
// spaces the shots.
bool StandardWeapon::MainCannonShotDue() {
  const float now = Now();
  if (now < timeToShotMainCannon) return false;
  if (numberAddMainCannonCount < 1) {
    timeToShotMainCannon = now + timeRateMainCannon;
    return true;
  }
  if (now < timeToShotMainCannonDelay) return false;
  timeToShotMainCannonDelay = now + rateAddMainCannon;
  if (++turnMainCannonCount > numberAddMainCannonCount) {
    turnMainCannonCount = 0;
    timeToShotMainCannon = now + timeRateMainCannon;
  }
  return true;
}

void StandardWeapon::StepLevel() {
  Player_Ingame* ingame = playerIngameScript();
  if (!ingame) return;
  if (demo) {
    const int next = ingame->Level() + kShowCopyLevelStep;
    // With a top level of 10, a show copy goes 1, 5, 9, then 13 is above the top and becomes 0.
    ingame->SetLevel(next > maxLv() ? 0 : next);
  } else if (ingame->Level() < maxLv()) {
    ingame->SetLevel(ingame->Level() + 1);
  }
}

float StandardWeapon::MainCannonPeriod() {
  return demo ? kShowCopyMainCannonPeriod : Player_Get_Datas::GetMainCannonRate(ShipIndex());
}

bool StandardWeapon::ArmTimers(bool _isStart) {
  Player_Ingame* ingame = playerIngameScript();
  if (IsVictory || (ingame && ingame->IsBusy)) return false;
  if (_isStart) {
    timeToShotMainCannon = 0;
    timeToShot = Now() + kVolleyDelayAfterStart;
  } else {
    timeToShotMainCannon = Now() + MainCannonPeriod();
  }
  return true;
}

void StandardWeapon::StartAttack(bool _isStart) {
  if (!ArmTimers(_isStart)) return;
  Player_Ingame* ingame = playerIngameScript();
  // The timers are already armed here, so a start refused because of a running skill still moves
  // them.
  if (ingame && ingame->skillActived && YieldsToSkills()) return;
  if (ingame) ingame->isAttacking = true;
  stopAttack = false;
  ResumeAttack();
}

void StandardWeapon::StopAttack() {
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = false;
  stopAttack = true;
}

void StandardWeapon::SkillOn(bool _touchAbility) {
  if (!_touchAbility && !YieldsToSkills()) return;
  if (_touchAbility)
    if (Player_Ingame* ingame = playerIngameScript()) ingame->IsBusy = true;
  StopAttack();
}

// IsBusy must be cleared before StartAttack, because ArmTimers refuses while it is set.
void StandardWeapon::SkillOff(bool _touchAbility) {
  if (!_touchAbility && !YieldsToSkills()) return;
  if (_touchAbility)
    if (Player_Ingame* ingame = playerIngameScript()) ingame->IsBusy = false;
  StartAttack(false);
}

void StandardWeapon::Update() {
  if (StepKind() == Step::Frame) AttackStep();
}

void StandardWeapon::FixedUpdate() {
  if (StepKind() == Step::Physics) AttackStep();
}

void StandardWeapon::AttackStep() {
  if (IsVictory) {
    if (!stopAttack) StopAttack();
    return;
  }
  Player_Ingame* ingame = playerIngameScript();
  // A show copy passes by the game state and stopAttack gates; only victory ends its fire.
  if (demo) {
    if (Now() >= timeDemo) {
      timeDemo = Now() + kShowCopySuperEvery;
      SuperPowerUp();
    }
  } else if ((ingame && !ingame->IsAttacking()) || GP_States::gameState() != GameState::Playing || stopAttack) {
    return;
  }
  FireStep();
}

void StandardWeapon::FireStep() {
  if (maincannonActived) MainCannonShoot();
  if (IsSuperPower()) {
    SuperVolley();
    CheckResetSuperPowerUp();
  } else {
    NormalVolley();
  }
}
