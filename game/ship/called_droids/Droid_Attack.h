#pragma once
// The magazine gun of droids 101 and 103: the enemy gun's schedule of shots, magazines and
// rounds, always automatic, with the droid's own damage (from its pool id and its item-board
// stats) and the difficulty mode's entry unstretched by the run's abilities.
#include "game/combat/guns/Gun_Attack.h"

class IDamageable;
class Obj_Collider;

class Droid_Attack : public Gun_Attack {
 public:
  float damage = 0;  // the droid's hit, recomputed at every enabling

  Droid_Attack() { gunType = GunType::Auto; }
  void OnEnable() override;

 protected:
  std::optional<GunData> ChooseSchedule() const override;
  float BulletDamage() const override;
  // The droid's id: the pool id of the object it sits on.
  int DroidId() const;
  // A bullet's hit up to the damage: reports it through onBulletDestroyed and answers what
  // the hit box leads to; nothing without an adapter (then nothing is reported) or without a
  // damage interface.
  IDamageable* Touched(engine::GameObject* obj, engine::Vector3 pos, Obj_Collider** adapter = nullptr);
};

// Droid 101: its stat 3 shortens the reload and round pauses, its stat 2 buys critical hits
// (five times the damage).
class Droid_Attack_1 : public Droid_Attack {
 public:
  static constexpr int kCriticalEffect = 90031;
  static constexpr float kBaseCriticalChance = 6;  // percent, once stat 2 has points
  static constexpr float kCriticalFactor = 5;

  void OnEnable() override;

 protected:
  void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos) override;
};

// Droid 103: an enemy its bullet kills explodes, with its stat 2, on the enemies around it.
class Droid_Attack_3 : public Droid_Attack {
 public:
  static constexpr float kExplosionRadius = 3;
  static constexpr float kExplosionBonus = 500;

  void OnDieCallback(engine::GameObject& enemy);

 protected:
  void OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos) override;
};
