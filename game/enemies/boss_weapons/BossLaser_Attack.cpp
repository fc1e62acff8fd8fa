/*
 * Deals the damage of two boss attacks that share one Damager, built in Start. A volley fires
 * bullets whose collision callback returns to this component; the laser is a flag that FixedUpdate
 * polls, applying its box hit while it is set.
 */
#include "game/enemies/boss_weapons/BossLaser_Attack.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/attacks/BoxHit.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using engine::MethodRegistry;

// The comma expression runs the three registrations during static initialisation and then yields
// true. The strings are separate from the method names, so renaming a method does not change them.
const bool kCallable =
    (MethodRegistry::Register<BossLaser_Attack>("AttackPlasmaOneShot", &BossLaser_Attack::AttackPlasmaOneShot),
     MethodRegistry::Register<BossLaser_Attack>("CheckLaserStart", &BossLaser_Attack::CheckLaserStart),
     MethodRegistry::Register<BossLaser_Attack>("CheckLaserEnded", &BossLaser_Attack::CheckLaserEnded), true);

}  // namespace

BossLaser_Attack::~BossLaser_Attack() { (void)kCallable; }

void BossLaser_Attack::Start() { damager = Damager(Enemy_Get_Datas::GetDamagePowered(damage)); }

void BossLaser_Attack::AttackPlasmaOneShot() {
  if (!parentBarrels) return;
  for (int i = 0; i < parentBarrels->childCount(); ++i) {
    const engine::Transform& barrel = *parentBarrels->GetChild(i);
    position = barrel.position();
    position.z = GameLayer::layerBullet;
    EnemyShot shot{.id = idBlt,
                   .position = position,
                   .angle = fixedAngle ? angleFixed : barrel.eulerAngles().z,
                   .speed = bltSpeed,
                   .lifetime = bulletLifetime,
                   .targetLayer = targetLayer};
    // With fixedAngle each bullet takes angleFixed and shot.rotation keeps its default; otherwise
    // angle and rotation both come from the barrel.
    if (!fixedAngle) shot.rotation = barrel.rotation();
    shot.onCollision = CallbackTo<&BossLaser_Attack::OnBulletNormalCollided>(this);
    shot.onDestroy = CallbackTo<&BossLaser_Attack::OnBulletNormalDestroyed>(this);
    // Overwritten for each barrel, so after a volley it holds the result of the last one.
    bulletObject = shot.Fire();
  }
}

void BossLaser_Attack::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3) {
  // The object may have no adapter, or the adapter no damageable; either way no damage is dealt.
  Obj_Collider* adapter = Obj_Collider::Of(obj);
  if (IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr) target->TakeDamage(damager, false);
}

void BossLaser_Attack::FixedUpdate() {
  if (!laserActived || !plasmaPoint) return;
  // The tests show that the box runs down from an unturned plasmaPoint here: a size.y of 20 puts
  // its centre 10 units below.
  const BoxHit hit = HitAlongBox(*plasmaPoint, size, true, targetLayer, damager);
  point = hit.point;
  resuftColliders = hit.found;
}
