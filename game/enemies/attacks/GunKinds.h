#pragma once
// Guns of the enemy templates built on the combat guns:
//   Enemy_Laser_Gun       volleys or (back-and-forth) sweeps in turns, from the first step;
//   OnOffShield_Attack    a machine gun that drops its shield while a turn of shots lasts;
//   Gun_BurstWhenDestroy  a magazine gun whose shots spread at random and burst into a ring
//                         of fragments where they end their flight (not where they hit).
#include <vector>

#include "engine/core/Object.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/combat/guns/Machine_Gun_Attack.h"

class Enemy_Laser_Gun : public Machine_Gun_Attack {
 public:
  Enemy_Laser_Gun() {
    delayShoot = 0;
    typeDelay = TypeDelay::Timer;
  }

 protected:
  // Scaled when it lands: in the endless modes the wave may have moved on since the gun woke.
  void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos) override;
};

class OnOffShield_Attack : public Machine_Gun_Attack {
 public:
  static constexpr float kFirstShotDelay = 0.5f;

  engine::Ref<engine::GameObject> shieldObject;

  void OnStartTurnShoot() override;
  void OnEndTurnShoot() override;
};

class Gun_BurstWhenDestroy : public Gun_Attack {
 public:
  float leftAngle = -40;
  float rightAngle = 40;
  std::vector<int> listBltIds;  // by the barrel's place among its siblings; empty: bltId
  int idFragment = 0;
  int numberFragment = 6;
  float bltChildSpeed = 6;
  float bltChildLifetime = 2;

  void OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos) override;

 protected:
  void Shoot(engine::Transform* barrel) override;
};
