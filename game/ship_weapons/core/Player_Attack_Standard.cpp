#include "game/ship_weapons/core/Player_Attack_Standard.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/hangar/ships/Player_Saved_Datas.h"
#include "game/ship/core/AllyShot.h"
#include "game/ship/core/Player_Ingame.h"

int Player_Attack_Standard::BarrelCount(int level) { return std::clamp(1 + level / 2, 1, kMaxBarrels); }

float Player_Attack_Standard::ShotDamage(int level) { return kBaseDamage * (1 + kDamagePerLevel * static_cast<float>(level)); }

void Player_Attack_Standard::Start() {
  if (Player_Saved_Datas::IsPlayerUnlocked(id)) rank = Player_Saved_Datas::GetPlayerRank(id);
}

void Player_Attack_Standard::Fire() {
  const Player_Ingame* state = ingame();
  const int level = state ? state->Level() : 0;
  const int barrels = BarrelCount(level);
  const float damage = ShotDamage(level);
  const engine::Vector3 muzzle = transform().position() + engine::Vector3{0, 0.6f, 0};
  for (int i = 0; i < barrels; ++i) {
    const float offset = (static_cast<float>(i) - static_cast<float>(barrels - 1) / 2) * kBarrelSpacing;
    Shoot(muzzle + engine::Vector3{offset, 0, 0}, 0, damage);
  }
  if (state && state->IsPowerUp()) {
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
                      Damager hit(damage);
                      Obj_Collider::Damage(touched, hit);
                    }});
}
