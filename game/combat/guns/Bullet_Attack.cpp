/*
 * Hooks the gun beside it on enable and answers a bullet's end with a fan of fragments whose hits
 * share one damager.
 */
#include "game/combat/guns/Bullet_Attack.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/field/Aim.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Bullet_Attack::OnEnable() {
  if (auto* gun = GetComponent<Gun_Attack>())
    gun->onBulletNormalDestroyed = CallbackTo<&Bullet_Attack::OnBulletNormalDestroyed>(this);
  // Scaled once per enable, so a later change of damage waits for the next enable.
  bltDamager = Damager(Enemy_Get_Datas::GetDamagePowered(damage));
}

void Bullet_Attack::OnBulletNormalDestroyed(engine::GameObject* obj, engine::Vector3 pos) {
  const float turn = obj ? combat::ZAngle(obj->transform().rotation()) : 0;
  EnemyShot shot{.id = idBullet,
                 .position = pos,
                 .speed = kFragmentSpeed,
                 .lifetime = kFragmentLifetime,
                 .targetLayer = targetLayer,
                 .onCollision = CallbackTo<&Bullet_Attack::OnBulletCollided>(this),
                 .throughShield = true};
  // The bullet's own turn is added to the start: -20 with a bullet at 90 and step 20 gives 70, 90,
  // 110.
  shot.FireFan(numberFragment, angleStart + turn, angleStep);
}

void Bullet_Attack::OnBulletCollided(engine::GameObject* obj, engine::Vector3 /*pos*/) {
  Obj_Collider::Damage(obj, bltDamager);
}
