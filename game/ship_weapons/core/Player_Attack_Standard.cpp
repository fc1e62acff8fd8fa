/*
 * Fires volleys whose barrel count and damage follow the power level. NormalVolley and SuperVolley
 * both lead to Volley, which keeps its own pace through timeToShot and has Shoot launch the
 * bullets. Damage is fixed at launch and goes straight to the target's collider, past the ship hit
 * rule, so device, kill and critical bonuses play no part.
 */
#include "game/ship_weapons/core/Player_Attack_Standard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/ship/core/AllyShot.h"
#include "game/ship/core/Player_Ingame.h"

// Integer division adds a barrel at even levels: 0 and 1 give one, 2 and 3 give two, 8 and above
// give five.
int Player_Attack_Standard::BarrelCount(int level) { return std::clamp(1 + level / 2, 1, kMaxBarrels); }

float Player_Attack_Standard::ShotDamage(int level) { return kBaseDamage * (1 + kDamagePerLevel * static_cast<float>(level)); }

void Player_Attack_Standard::LevelUp() {
  if (Player_Ingame* state = playerIngameScript()) state->SetLevel(std::min(state->Level() + 1, maxLv()));
}

void Player_Attack_Standard::Volley(bool super) {
  if (Now() < timeToShot) return;
  timeToShot = Now() + fireInterval;
  const int level = Level();
  const int barrels = BarrelCount(level);
  const float damage = ShotDamage(level);
  const engine::Vector3 muzzle = transform().position() + engine::Vector3{0, 0.6f, 0};
  for (int i = 0; i < barrels; ++i) {
    // Centres the row on the muzzle: three barrels sit at -0.35, 0 and 0.35, two at -0.175 and
    // 0.175.
    const float offset = (static_cast<float>(i) - static_cast<float>(barrels - 1) / 2) * kBarrelSpacing;
    Shoot(muzzle + engine::Vector3{offset, 0, 0}, 0, damage);
  }
  if (super) {
    Shoot(muzzle, kSuperAngle, damage);
    Shoot(muzzle, -kSuperAngle, damage);
  }
}

void Player_Attack_Standard::Shoot(engine::Vector3 at, float angle, float damage) {
  LaunchAllyBullet(kPoolBullet, {at.x, at.y, GameLayer::layerBullet}, angle,
                   {.speed = kSpeed,
                    .lifetime = kLifetime,
                    .targetLayer = PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes),
                    .onHit = [damage](engine::GameObject* touched, engine::Vector3) {
                      // The damage is captured by value because the hit comes after Shoot has
                      // returned.
                      Damager hit(damage);
                      Obj_Collider::Damage(touched, hit);
                    }});
}
