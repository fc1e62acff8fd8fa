#pragma once
// The plain gun every ship carries until its own weapon variant comes: straight shots up
// the screen, one more barrel every second power level (five at most), two angled barrels
// more while the super power runs.
#include "engine/core/Math.h"
#include "game/ship_weapons/core/Player_Attack.h"

class Player_Attack_Standard : public Player_Attack {
 public:
  static constexpr int kPoolBullet = 88012;
  static constexpr int kMaxBarrels = 5;
  static constexpr float kBarrelSpacing = 0.35f;
  static constexpr float kSuperAngle = 12;
  static constexpr float kSpeed = 22, kLifetime = 1.2f;
  static constexpr float kBaseDamage = 120, kDamagePerLevel = 0.2f;

  float fireInterval = 0.15f;

  // Barrels at a power level, with the super power or without.
  static int BarrelCount(int level);
  static float ShotDamage(int level);

  void Start() override;

 protected:
  void Fire() override;
  float FireInterval() const override { return fireInterval; }

 private:
  void Shoot(engine::Vector3 at, float angle, float damage);
};
