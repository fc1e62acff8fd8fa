/*
 * Turns one activation of a pooled object into one full ring of bullets fired from its position.
 * That position must therefore be set before the object is switched on.
 */
#include "game/bosses_late/boss10/Boss10_BulletCircle.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Boss10_BulletCircle::OnEnable() {
  const engine::Vector3 at = transform().position();
  EnemyShot shot{.id = bltId,
                 .position = {at.x, at.y, GameLayer::layerBullet},
                 .speed = speed,
                 .lifetime = lifetime,
                 .targetLayer = targetLayer};
  // The damage is captured by value, because this object is back in the pool, and may be in use
  // again, before its bullets land.
  shot.onCollision = [nominal = damage](engine::GameObject* touched, engine::Vector3) {
    Damager hit(Enemy_Get_Datas::GetDamagePowered(nominal));
    Obj_Collider::Damage(touched, hit);
  };
  // With count 16 the step is 360 / 16 = 22.5 degrees, which closes the circle.
  shot.FireFan(count, 0, 360.f / static_cast<float>(count));
}

// Back to the pool on its first frame: the ring flies on by itself.
void Boss10_BulletCircle::Update() { PoolingManager::PoolObject(&gameObject()); }
