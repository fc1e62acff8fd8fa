/*
 * Waits for its enemy's death and then, by a random draw, may fire a ring of shots from that spot.
 * The damage is worked out once in Awake, and the collision callback of each shot deals it through
 * the same damager.
 */
#include "game/enemies/looks/Enemy_BurstBulletWhenDie.h"

#include "engine/core/Random.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/looks/DeathListener.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Enemy_BurstBulletWhenDie::Awake() {
  bltDamager = Damager(Enemy_Get_Datas::GetDamagePowered(bltDamage));
  HookDeathListener(*this, &Enemy_BurstBulletWhenDie::OffObjects);
}

void Enemy_BurstBulletWhenDie::OffObjects() {
  engine::Random& random = engine::Random::Global();
  // The integer range leaves out its upper end, so the draw is 0 to 9 and only a 9 gives
  // fragments.
  numberFragment = random.Range(0, 10) == 9 ? 3 : 0;
  const engine::Vector3 at = transform().position();
  for (int i = 0; i < numberFragment; ++i) {
    EnemyShot shot;
    shot.id = idFragment;
    shot.position = {at.x, at.y, GameLayer::layerBullet};
    // The jitter is -10 to 9 degrees around 0, 120 and 240.
    shot.angle = static_cast<float>(random.Range(-10, 10) + 120 * i);
    shot.speed = bltChildSpeed;
    shot.lifetime = bltChildLifetime;
    shot.targetLayer = targetLayer;
    shot.onCollision = CallbackTo<&Enemy_BurstBulletWhenDie::OnBulletNormalCollided>(this);
    shot.Fire();
  }
}

void Enemy_BurstBulletWhenDie::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3) {
  Obj_Collider::Damage(obj, bltDamager);
}
