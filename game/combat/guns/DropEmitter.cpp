/*
 * Builds child shots for the derived emitters with this object's hit and end handlers attached, so
 * damage and end effect are settled here.
 */
#include "game/combat/guns/DropEmitter.h"

#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PooledEffect.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

// Scaled once here, so later changes of bltDamage do not reach the hits.
void DropEmitter::Start() { bltDamager = Damager(Enemy_Get_Datas::GetDamagePowered(bltDamage)); }

void DropEmitter::OnBulletNormalDestroyed(engine::GameObject* /*obj*/, engine::Vector3 pos) {
  // -1 stands for no effect.
  if (idFxDestroy != -1) ShowPooledEffect(idFxDestroy, pos);
}

void DropEmitter::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 /*pos*/) {
  Obj_Collider::Damage(obj, bltDamager);
}

EnemyShot DropEmitter::ChildShot(engine::Vector3 at) {
  return {.id = idFragment,
          .position = at,
          .speed = bltChildSpeed,
          .lifetime = bltChildLifetime,
          .targetLayer = targetLayer,
          .onCollision = CallbackTo<&DropEmitter::OnBulletNormalCollided>(this),
          .onDestroy = CallbackTo<&DropEmitter::OnBulletNormalDestroyed>(this)};
}
