#pragma once
// Watches one gun's bullets and drives another gun: whenever a bullet of `gunEvent` ends or
// hits, mode 0 starts one synchronised round of `gunAction`; any other mode bursts the bullet
// into `numberFragment` fragments flying out evenly from where it ended, from a drawn start
// angle of 0 to 89 degrees.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

class Gun_Attack;

class MB6_GunBurst : public engine::Component {
 public:
  engine::Ref<Gun_Attack> gunEvent;
  engine::Ref<Gun_Attack> gunAction;
  int gunType = 0;
  int numberFragment = 0;
  int idFragment = 0;
  float bltSpeed = 0;
  float bulletLifetime = 0;
  float damage = 0;  // scaled at every hit
  engine::LayerMask targetLayer = 0;

  void Awake() override;
  // Moves the mode on by one; for the template to call.
  void OnChangeGun() { ++gunType; }
  void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos);
  void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos);
  // What a bullet of `gunEvent` ending at `at` sets off.
  void Burst(engine::Vector3 at);
  // The ring of fragments flying out from `at`, the first one at `startAngle` degrees.
  void Fragments(engine::Vector3 at, float startAngle);
};
