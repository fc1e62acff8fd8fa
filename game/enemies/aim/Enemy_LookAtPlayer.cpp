/*
 * Each frame either aims the mount at a target or steps it back to its rest angle, with
 * leftToDefault choosing between the two. Both paths change the stored rotation and write it to
 * the mount; the mount's own angle is read back in OnEnable alone. Aim passes the angle through
 * AimAngle, the optional clamp, the offset and TurnToward, in that order.
 */
#include "game/enemies/aim/Enemy_LookAtPlayer.h"

#include <cmath>

#include "engine/core/World.h"
#include "game/stage/datas/GP_Datas.h"

using engine::Mathf::Clamp;

void Enemy_LookAtPlayer::OnEnable() {
  leftToDefault = false;
  // A start at zero lets Aim ease the turning speed up toward lerpAngleSpeed.
  lerpSpeed = lerpSpeedFisrt ? 0 : lerpAngleSpeed;
  if (parentRotate) rotation = local ? parentRotate->localEulerAngles() : parentRotate->eulerAngles();
  checkTarget = onCheck;
}

void Enemy_LookAtPlayer::StartTarget() {
  leftToDefault = false;
  checkTarget = true;
}

void Enemy_LookAtPlayer::LerpToDefault() { LerpToDefault(true, 80, {}); }

void Enemy_LookAtPlayer::LerpToDefault(bool _autoRotate, float _spd, std::function<void()> _callback) {
  autoRotate = _autoRotate;
  spdLerpDefault = _spd;
  callback = std::move(_callback);
  leftToDefault = true;
}

void Enemy_LookAtPlayer::Update() {
  if (!leftToDefault) {
    // The ship object may be replaced (a revive, a ship change): take the current one.
    if (!target) target = GP_Datas::Instance().player;
    if (checkTarget) Aim();
    return;
  }
  ReturnToRest();
}

void Enemy_LookAtPlayer::ReturnToRest() {
  const float step = spdLerpDefault * engine::Time::deltaTime();
  float d = dfAngle - rotation.z;
  // Wraps the gap so that the shorter way is taken: from 350 to 0 it is -350, which becomes 10.
  d = d - 360 * std::floor(d / 360);
  if (d > 180) d -= 360;
  // The last partial step lands exactly on dfAngle, and the equality test below relies on that.
  rotation.z = std::fabs(d) < step ? dfAngle : rotation.z + (d > 0 ? step : -step);
  if (parentRotate) {
    if (local) parentRotate->SetLocalEulerAngles(rotation);
    else parentRotate->SetEulerAngles(rotation);
  }
  if (rotation.z != dfAngle) return;
  if (callback) callback();
  if (autoRotate) leftToDefault = false;
}

float Enemy_LookAtPlayer::AimAngle(engine::Vector2 to, bool targetBelow) {
  const float length = std::sqrt(to.sqrMagnitude() * 1.f);
  // A target on the pivot has no direction, so 0 replaces a division by zero; the clamp keeps
  // rounding errors from leaving the range of acos.
  float a = length < 1e-15f ? 0 : std::acos(Clamp(to.x / length, -1.f, 1.f)) * 57.29578f;
  return targetBelow ? -a : a;
}

void Enemy_LookAtPlayer::Aim() {
  if (!target || !parentRotate) return;
  const engine::Vector3 pivot = parentRotate->position(), aimed = target->position();
  direction = aimed - pivot;
  float a = AimAngle({direction.x, direction.y}, aimed.y < pivot.y);
  // The limits apply before the offset, so they count from +x. A clamped -90 comes back as 270,
  // which TurnToward treats as the same direction.
  if (minAngle != maxAngle) a = ClampAngle(a, minAngle, maxAngle);
  a += offsetAngle;
  angle = a;
  const float dt = engine::Time::deltaTime();
  if (lerpSpeedFisrt) lerpSpeed += (lerpAngleSpeed - lerpSpeed) * Clamp(lerpDeltaSpeed * dt, 0.f, 1.f);
  rotation.z = TurnToward(rotation.z, a, lerpSpeed * dt);
  parentRotate->SetEulerAngles(rotation);
}

float Enemy_LookAtPlayer::TurnToward(float from, float to, float factor) {
  float d = to - from;
  d = d - 360 * std::floor(d / 360);
  if (d > 180) d -= 360;
  return from + d * Clamp(factor, 0.f, 1.f);
}

float Enemy_LookAtPlayer::ClampAngle(float angle, float from, float to) {
  // Adds or removes one turn at most, so inputs must lie within -360..720 to end up in 0..360.
  const auto once = [](float v) { return v < 0 ? v + 360 : v > 360 ? v - 360 : v; };
  angle = once(angle);
  from = once(from);
  to = once(to);
  if (from <= to) return Clamp(angle, from, to);
  // The range wraps through zero: in 300..60, an angle of 200 rises to 300, while 100 falls to 60.
  return angle > 180 ? Clamp(angle, from, 360.f) : Clamp(angle, 0.f, to);
}
