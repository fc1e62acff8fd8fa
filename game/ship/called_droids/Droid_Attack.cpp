/*
 * Gives the called droids' gun its damage and schedule, and works out what a bullet's hit does for
 * droids 101 and 103. Enabling the gun settles its damage and, for 101, its shortened pauses. Each
 * hit then goes through Touched, which reports the bullet and finds the target, before the droid's
 * own extra is applied: a critical roll on the shared damager, or a kill callback that sets off a
 * blast.
 */
#include "game/ship/called_droids/Droid_Attack.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/GunSchedule.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/items/Board_Items.h"
#include "game/ship/droids/Droid_Data_Balance.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kDroid101 = 101, kDroid103 = 103;
// Stat numbers are counted per droid: 2 means critical hits for 101 and the explosion for 103.
constexpr int kCriticalStat = 2, kFasterReloadStat = 3, kExplosionStat = 2;
constexpr float kShortestPause = 0.05f;

// Cuts a pause by a percentage with a floor: 2 s less 30 % is 1.4 s, while 0.06 s less 50 % would
// be 0.03 s and becomes 0.05 s. A pause of 0 means none and stays 0, which the floor would
// otherwise raise.
void Shorten(float& time, float percent) {
  if (time > 0) time = std::max(kShortestPause, time * (1 - percent / 100));
}

}  // namespace

void Droid_Attack::OnEnable() {
  Gun_Attack::OnEnable();
  // Copied after the base enabling has prepared the damager. The copy keeps the plain value,
  // because a critical hit changes bltDamager.damage itself.
  damage = bltDamager.damage;
}

std::optional<GunData> Droid_Attack::ChooseSchedule() const {
  return GunSchedule::Entry(allGunDatas, Stage_Datas::ModeCurrent());
}

float Droid_Attack::BulletDamage() const { return Droid_Data_Balance::GetBaseDamage(DroidId()); }

// Gives 0 when the object has no pool component; BulletDamage then asks the balance for id 0.
int Droid_Attack::DroidId() const {
  const ObjectPool* pool = gameObject().GetComponent<ObjectPool>();
  return pool ? pool->id : 0;
}

IDamageable* Droid_Attack::Touched(engine::GameObject* obj, engine::Vector3 pos, Obj_Collider** adapter) {
  Obj_Collider* box = Obj_Collider::Of(obj);
  // Written before the early return, so the caller's pointer is set to null as well when there is
  // no adapter.
  if (adapter) *adapter = box;
  if (!box) return nullptr;
  if (onBulletDestroyed) onBulletDestroyed(pos);
  return box->GetIDamageable();
}

void Droid_Attack_1::OnEnable() {
  // The base goes first because enabling loads the pauses from the schedule; the cut has to work
  // on those fresh values.
  Droid_Attack::OnEnable();
  if (Board_Items::GetStatPoints(kDroid101, kFasterReloadStat) < 1) return;
  const float percent = Board_Items::GetStatAmount(kDroid101, kFasterReloadStat);
  Shorten(timeReload, percent);
  Shorten(timeRounds, percent);
}

// The stat sells its table's values as percent points of critical chance, added to the base
// chance.
void Droid_Attack_1::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos) {
  Obj_Collider* adapter = nullptr;
  IDamageable* target = Touched(obj, pos, &adapter);
  if (!target) return;
  // The damager is shared by all hits of this gun, so it is set back first. Without this, a
  // critical of 800 * 5 = 4000 would make the next critical 20000.
  bltDamager.damage = damage;
  if (Board_Items::GetStatPoints(kDroid101, kCriticalStat) > 0) {
    const float chance = kBaseCriticalChance + Board_Items::GetStatAmount(kDroid101, kCriticalStat);
    // Both sides are in percent: a stat amount of 2.5 gives a chance of 6 + 2.5 = 8.5 out of 100.
    if (engine::Random::Global().Range(0.0f, 100.0f) <= chance) {
      bltDamager.damage *= kCriticalFactor;
      engine::Vector3 at = adapter->transform().position();
      at.z -= 1;
      PoolingManager::GetObject(kCriticalEffect, at);
    }
  }
  target->TakeDamage(bltDamager, false);
}

void Droid_Attack_3::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3 pos) {
  IDamageable* target = Touched(obj, pos);
  if (!target) return;
  engine::Ref<Droid_Attack_3> self(this);
  // Set before TakeDamage, since the kill can be reported from inside that call. The callback
  // tests its Ref before reaching the droid.
  bltDamager.killEvent = [self](engine::GameObject& enemy) {
    if (self) self->OnDieCallback(enemy);
  };
  target->TakeDamage(bltDamager, false);
}

void Droid_Attack_3::OnDieCallback(engine::GameObject& enemy) {
  if (Board_Items::GetStatPoints(kDroid103, kExplosionStat) < 1) return;
  const float bonus = Board_Items::GetStatAmount(kDroid103, kExplosionStat);
  const engine::Vector3 center = enemy.transform().position();
  for (engine::Collider2D* collider :
       engine::Physics2D::OverlapCircleAll({center.x, center.y}, kExplosionRadius, targetLayer)) {
    if (!collider || !IsInLayerMask(collider->gameObject(), targetLayer)) continue;
    Obj_Collider* adapter = Obj_Collider::Of(*collider);
    // A box that leads to no health takes no blast, even if it has a damage interface.
    if (!adapter || !adapter->GetIHealth()) continue;
    if (IDamageable* hit = adapter->GetIDamageable()) {
      // Built afresh for each target and without a kill callback, so a blast that kills sets off
      // no further blast. With damage 816 and a 30 % bonus it deals (816 + 500) * 1.3 = 1710.8.
      Damager blast((damage + kExplosionBonus) * (1 + bonus / 100));
      hit->TakeDamage(blast, false);
    }
  }
}
