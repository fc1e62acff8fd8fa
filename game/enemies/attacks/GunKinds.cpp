/*
 * Overrides hooks of the combat guns and leaves their timing to the base classes. The laser gun
 * computes damage at the hit, the shield gun acts at both ends of a turn, and the bursting gun
 * picks a bullet per barrel and fires fragments when one ends its flight.
 */
#include "game/enemies/attacks/GunKinds.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Enemy_Laser_Gun::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3) {
  Damager hit(Enemy_Get_Datas::GetDamagePowered(damage));
  Obj_Collider::Damage(obj, hit);
}

void OnOffShield_Attack::OnStartTurnShoot() {
  if (shieldObject) shieldObject->SetActive(false);
  // Counted from the turn's start: a turn that begins at 4 s fires first at 4.5 s.
  timeToShot = engine::Time::time() + kFirstShotDelay;
}

void OnOffShield_Attack::OnEndTurnShoot() {
  if (shieldObject) shieldObject->SetActive(true);
}

void Gun_BurstWhenDestroy::Shoot(engine::Transform* barrel) {
  if (!barrel) return;
  int id = bltId;
  if (!listBltIds.empty()) {
    const int place = barrel->GetSiblingIndex();
    // A barrel beyond the list keeps the gun's own bullet.
    if (place >= 0 && place < static_cast<int>(listBltIds.size())) id = listBltIds[place];
  }
  FireSpread(id, *barrel, leftAngle, rightAngle);
}

void Gun_BurstWhenDestroy::OnBulletNormalDestroyed(engine::GameObject*, engine::Vector3 pos) {
  // This also keeps the division below from a zero count.
  if (numberFragment <= 0) return;
  const float step = 360.f / static_cast<float>(numberFragment);
  // Six fragments are 60 degrees apart: 30, 90, 150, 210, 270 and 330.
  for (int i = 0; i < numberFragment; ++i) {
    EnemyShot fragment{.id = idFragment,
                       .position = pos,
                       .angle = 30 + step * static_cast<float>(i),
                       .speed = bltChildSpeed,
                       .lifetime = bltChildLifetime,
                       .targetLayer = targetLayer};
    // A fragment is given a hit handler but none for the end of its flight, so it does not burst
    // again.
    fragment.onCollision = CallbackTo<&Gun_BurstWhenDestroy::OnBulletNormalCollided>(this);
    fragment.Fire();
  }
}
