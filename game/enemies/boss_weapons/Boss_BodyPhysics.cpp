/*
 * Physics contacts from three callbacks go through one helper that filters by layer and looks up
 * the damageable behind the collider. isTrigger decides which of the two stay callbacks counts, so
 * one contact kind is ignored.
 */
#include "game/enemies/boss_weapons/Boss_BodyPhysics.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

const bool kCallable =
    (engine::MethodRegistry::Register<Boss_BodyPhysics>("OnDefeat", &Boss_BodyPhysics::OnDefeat), true);

}  // namespace

Boss_BodyPhysics::~Boss_BodyPhysics() { (void)kCallable; }

void Boss_BodyPhysics::OnEnable() {
  // Scaled here, so a later change to either damage field counts only from the next enable.
  damagerFirst = Damager(Enemy_Get_Datas::GetDamagePowered(dmgFirst));
  dps = Enemy_Get_Datas::GetDamagePowered(dmgPerSec);
}

void Boss_BodyPhysics::Hurt(engine::GameObject& touched, Damager& damager) const {
  // The layer number becomes one bit: layer 11 gives 1 << 11 = 2048. A mask of 0 hurts nothing.
  if ((layerMask & (engine::LayerMask{1} << touched.layer())) == 0) return;
  Obj_Collider* adapter = Obj_Collider::Of(&touched);
  if (IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr) target->TakeDamage(damager, false);
}

void Boss_BodyPhysics::OnTriggerStay2D(engine::Collider2D& other) {
  if (!isTrigger) return;
  Damager step(dps);
  Hurt(other.gameObject(), step);
}

void Boss_BodyPhysics::OnCollisionStay2D(engine::Collision2D& collision) {
  if (isTrigger) return;
  Damager step(dps);
  Hurt(collision.gameObject(), step);
}

void Boss_BodyPhysics::OnTriggerExit2D(engine::Collider2D& other) {
  // Unlike the stay callbacks, leaving does not depend on isTrigger.
  if (isFirstTrigger) Hurt(other.gameObject(), damagerFirst);
}

void Boss_BodyPhysics::OnDefeat() {
  if (auto* box = GetComponent<engine::Collider2D>()) box->SetEnabled(false);
}
