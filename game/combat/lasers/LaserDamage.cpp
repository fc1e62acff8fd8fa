/*
 * Builds a fresh hit record from the nominal damage on each call and passes it to the touched
 * object's adapter; a null collider ends it early.
 */
#include "game/combat/lasers/LaserDamage.h"

#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace combat {

void HurtWithLaser(const engine::Collider2D* collider, float nominalDamage) {
  if (!collider) return;
  Damager hit(Enemy_Get_Datas::GetDamagePowered(nominalDamage));
  Obj_Collider::Damage(&collider->gameObject(), hit, false);
}

}  // namespace combat
