/*
 * Turns the end of a watched bullet into either a round of a second gun or a ring of fragments,
 * whose hits come back here to deal damage. The hook is installed in Awake, so the watched gun
 * must be set before then.
 */
#include "game/mini_bosses/mb6/MB6_GunBurst.h"

#include "engine/core/Random.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void MB6_GunBurst::Awake() {
  if (gunEvent)
    gunEvent->onBulletDestroyed = [self = engine::Ref<MB6_GunBurst>(this)](engine::Vector3 at) {
      // The watched gun holds this callback, so the reference is checked on each call in case this
      // component has gone.
      if (self) self->Burst(at);
    };
}

void MB6_GunBurst::Burst(engine::Vector3 at) {
  if (gunType == 0) {
    if (gunAction) gunAction->StartSyncAttack(false);
    return;
  }
  Fragments(at, static_cast<float>(engine::Random::Global().Range(0, 90)));
}

void MB6_GunBurst::Fragments(engine::Vector3 at, float startAngle) {
  for (int i = 0; i < numberFragment; ++i) {
    // Four fragments from 10 degrees fly at 10, 100, 190 and 280. A count of zero or less skips
    // the loop, so the division never sees zero.
    const float angle = startAngle + (360.f / static_cast<float>(numberFragment)) * static_cast<float>(i);
    EnemyShot shot{.id = idFragment,
                   .position = at,
                   .angle = angle,
                   .speed = bltSpeed,
                   .lifetime = bulletLifetime,
                   .targetLayer = targetLayer};
    shot.onCollision = CallbackTo<&MB6_GunBurst::OnBulletNormalCollided>(this);
    shot.onDestroy = CallbackTo<&MB6_GunBurst::OnBulletNormalDestroyed>(this);
    shot.Fire();
  }
}

void MB6_GunBurst::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3) {
  if (!obj) return;
  Damager hit(Enemy_Get_Datas::GetDamagePowered(damage));
  Obj_Collider::Damage(obj, hit);
}

void MB6_GunBurst::OnBulletNormalDestroyed(engine::GameObject*, engine::Vector3) {}
