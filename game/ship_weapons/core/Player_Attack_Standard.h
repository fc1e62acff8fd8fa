#pragma once
// The plain gun of a ship whose own weapon is not built yet: straight shots up the screen,
// one more barrel every second power level (five at most), two angled barrels more while the
// super power runs. It runs the standard cycle, so it starts, stops and yields to skills like
// every ship weapon; it has no main cannon.
#include "engine/core/Math.h"
#include "game/ship_weapons/core/StandardWeapon.h"

class Player_Attack_Standard : public StandardWeapon {
 public:
  static constexpr int kPoolBullet = 88012;
  static constexpr int kMaxBarrels = 5;
  static constexpr float kBarrelSpacing = 0.35f;
  static constexpr float kSuperAngle = 12;
  static constexpr float kSpeed = 22, kLifetime = 1.2f;
  static constexpr float kBaseDamage = 120, kDamagePerLevel = 0.2f;

  float fireInterval = 0.15f;

  // Barrels at a power level.
  static int BarrelCount(int level);
  static float ShotDamage(int level);

  float GetWingCannonDamage() override { return ShotDamage(Level()); }
  float GetWingCannonMaxPowerDamage() override { return ShotDamage(maxLv()); }
  float GetMainCannonDamage() override { return 0; }
  void ResumeAttack() override {}
  void LevelUp() override;

 protected:
  void MainCannonShoot() override {}
  void SuperVolley() override { Volley(true); }
  void NormalVolley() override { Volley(false); }

 private:
  void Volley(bool super);
  void Shoot(engine::Vector3 at, float angle, float damage);
};
