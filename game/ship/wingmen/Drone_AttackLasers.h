#pragma once
// The laser wingman kinds. Both alternate an active phase (`timeAttack`) with a charge
// (`timeCharge`) on the game clock, and every step of the active phase deals the drone's hit.
//   Drone_Attack7 (drone 20007): aims like every wingman and, in its physics step, burns the
//     target it finds, the laser stretched to it; a target that dies or goes ends the burn.
//   Drone_Attack9 (drone 20009): never searches or aims: each frame of its active phase its
//     laser stands straight up from the drone to the first thing above it (or the top of the
//     field) and hurts it; charging, it fades out.
#include "engine/core/Math.h"
#include "engine/render/SpriteRenderer.h"
#include "game/ship/wingmen/Drone_Attack.h"

class Drone_Attack7 : public Drone_Attack {
 public:
  float timeAttack = 0.2f;
  float timeCharge = 1;
  float timeToActive = 0;
  float timeToDeactive = 0;
  bool actived = false;
  engine::Ref<engine::SpriteRenderer> laser;  // under the pivot, drawn from its base along the aim

  void FixedUpdate() override;

 private:
  void Charge(float now);
  void SetLaserHeight(float height);
};

class Drone_Attack9 : public Drone_Attack {
 public:
  static constexpr float kFieldTop = 9.6f;
  static constexpr float kFadeRate = 12, kGone = 0.01f;

  float timeAttack = 1.5f;
  float timeCharge = 1.5f;
  float width = 10;
  float timeToActive = 0;
  float timeToDeactive = 0;
  bool actived = false;
  engine::Ref<engine::SpriteRenderer> laser;
  engine::Ref<engine::SpriteRenderer> lightPoint;
  engine::Ref<engine::SpriteRenderer> hitPoint;

  void StartAttack() override;
  void FixedUpdate() override {}
  void Update() override;

 private:
  void LaserStep();
  void Fade();
};
