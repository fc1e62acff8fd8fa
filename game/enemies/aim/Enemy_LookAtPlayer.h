#pragma once
// Turns a gun mount (parentRotate) toward a target, the ship by default, smoothly, with an
// optional clamp and a fixed offset (90: a ship straight below gives 0). LerpToDefault sends
// the mount back to its rest angle dfAngle at a fixed angular speed.
//
// States: idle, aiming (checkTarget), returning (leftToDefault; aiming suspended).
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class Enemy_LookAtPlayer : public engine::Component {
 public:
  engine::Ref<engine::Transform> parentRotate;
  float offsetAngle = 90;
  float lerpAngleSpeed = 8;
  engine::Vector3 direction;
  engine::Vector3 rotation;
  float angle = 0;
  engine::Ref<engine::Transform> target;
  bool lerpSpeedFisrt = false;
  float lerpSpeed = 0;
  float lerpDeltaSpeed = 5;
  float minAngle = -1, maxAngle = -1;  // equal ends: no clamp
  bool onCheck = true;
  float dfAngle = 0;
  float spdLerpDefault = 80;
  bool local = false;
  bool leftToDefault = false;
  bool autoRotate = false;
  bool checkTarget = false;
  std::function<void()> callback;

  void StartTarget();
  void StopTarget() { checkTarget = false; }
  void LerpToDefault();
  void LerpToDefault(bool _autoRotate, float _spd, std::function<void()> _callback);
  static float ClampAngle(float angle, float from, float to);
  // The unsigned angle of `direction` from +x, negated when the target lies below the pivot.
  static float AimAngle(engine::Vector2 direction, bool targetBelow);
  // `from` moved toward `to` the shorter way round by `factor` (clamped to 0..1) of the gap.
  static float TurnToward(float from, float to, float factor);

  void OnEnable() override;
  void Update() override;

 private:
  void Aim();
  void ReturnToRest();
};
