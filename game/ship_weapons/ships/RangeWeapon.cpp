/*
 * Works out the reach of a range weapon and keeps its circle in step. Level, super power and
 * resume changes all end in UpdateRange, which sets the range at once but lets a routine grow or
 * shrink the circle over several frames. Thus the picture can lag behind the range that counts.
 */
#include "game/ship_weapons/ships/RangeWeapon.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/stage/state/GP_States.h"

namespace {
constexpr float kCircleSpriteWidth = 5.12f;
constexpr float kCircleFollowRate = 8;
constexpr float kScaleReached = 1e-5f;
}  // namespace

float RangeWeapon::GetMainCannonDamage() { return Player_Get_Datas::GetMainCannonDamage(ShipIndex()); }

void RangeWeapon::SetupDatas() {
  GetDeviceAddPowerPercent();
  timeRateMainCannon = MainCannonPeriod();
}

void RangeWeapon::Awake() {
  StandardWeapon::Awake();
  SetupDatas();
}

void RangeWeapon::SetPlayerRank(int _rank) {
  rank = _rank;
  // Holds the main cannon back for a quarter second after a rank change.
  timeToShotMainCannon = Now() + 0.25f;
  SetupDatas();
}

void RangeWeapon::ResumeAttack() {
  if (IsVictory) return;
  stopAttack = false;
  if (Player_Ingame* ingame = playerIngameScript()) ingame->isAttacking = true;
  UpdateRange();
}

void RangeWeapon::LevelUp() {
  StepLevel();
  UpdateRange();
}

void RangeWeapon::SuperPowerUp() {
  StandardWeapon::SuperPowerUp();
  UpdateRange();
}

float RangeWeapon::rangeNormal() {
  // The cap comes before the device bonus: level 5 reaches 6 + 0.4 x 5 = 8, and a bonus of 0.1
  // still lifts that to 8.8.
  return std::min(6 + 0.4f * static_cast<float>(Level()), 8.f) * (1 + addRangeByDevice);
}

float RangeWeapon::rangeSupper() const { return 11 * (1 + addRangeByDevice); }

float RangeWeapon::RangeInUse() { return IsSuperPower() ? rangeSupper() : rangeNormal(); }

void RangeWeapon::UpdateRange() {
  if (GP_States::gameState() != GameState::Playing) return;
  range = RangeInUse();
  if (!rangeObject) return;
  float parents = transform().localScale().x;
  if (transform().childCount() > 0) parents *= transform().GetChild(0)->localScale().x;
  if (Player_Ingame* ingame = playerIngameScript()) parents *= ingame->transform().localScale().x;
  // The circle inherits the scales above it, so they are divided out to keep its size in world
  // units: range 8 with parents 1 gives 16 / 5.12 = 3.125. A product of 0 counts as 1 to avoid
  // dividing by zero.
  const float s = range * 2 / kCircleSpriteWidth / (parents == 0 ? 1 : parents);
  const engine::Vector3 target{s, s, 1};
  // Two routines at once would pull the circle toward different scales.
  StopRoutine(updateRange);
  // An inactive object cannot run the routine, so there the scale is set in one go.
  if (gameObject().activeInHierarchy()) updateRange = StartRoutine(IEUpdateRange(target));
  else rangeObject->transform().SetLocalScale(target);
}

engine::Routine RangeWeapon::IEUpdateRange(engine::Vector3 scale) {
  while (rangeObject) {
    engine::Transform& circle = rangeObject->transform();
    // Each step covers only a share of what is left, so the scale might never match exactly; once
    // close enough it is set and the routine ends.
    if ((circle.localScale() - scale).magnitude() < kScaleReached) {
      circle.SetLocalScale(scale);
      co_return;
    }
    circle.SetLocalScale(engine::Vector3::Lerp(circle.localScale(), scale,
                                               std::min(1.f, kCircleFollowRate * engine::Time::deltaTime())));
    co_await engine::NextFrame{};
  }
}
