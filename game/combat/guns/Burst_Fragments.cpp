/*
 * Hooks the machine gun beside it on Awake and answers a bullet's end with an evenly spaced ring,
 * whose hits are scaled and dealt here.
 */
#include "game/combat/guns/Burst_Fragments.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/combat/guns/Machine_Gun_Attack.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Burst_Fragments::Awake() {
  if (auto* gun = GetComponent<Machine_Gun_Attack>())
    gun->eventBulletDestroyed = CallbackTo<&Burst_Fragments::Burst>(this);
}

void Burst_Fragments::Burst(engine::GameObject* /*obj*/, engine::Vector3 pos) {
  // Also keeps a zero count from the division below.
  if (numberFragment < 1) return;
  EnemyShot shot{.id = idFragment,
                 .position = pos,
                 .speed = bltSpeed,
                 .lifetime = bulletLifetime,
                 .targetLayer = targetLayer,
                 .onCollision = CallbackTo<&Burst_Fragments::OnFragmentCollided>(this),
                 .onDestroy = [](engine::GameObject*, engine::Vector3) {}};
  // Steps of 360 / count close the ring without doubling the first angle: 4 gives 0, 90, 180, 270.
  shot.FireFan(numberFragment, 0, 360.f / static_cast<float>(numberFragment));
}

void Burst_Fragments::OnFragmentCollided(engine::GameObject* obj, engine::Vector3 /*pos*/) {
  // The damage is read at the hit, so a change reaches fragments already in flight.
  Damager hit(Enemy_Get_Datas::GetDamagePowered(damage));
  Obj_Collider::Damage(obj, hit);
}
