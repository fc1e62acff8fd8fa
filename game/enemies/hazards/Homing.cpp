/*
 * Supplies the steps that the hazards' own routines call frame by frame; nothing here runs by
 * itself. The routines set `target` when they are enabled, and the steps do nothing harmful to a
 * missing mover or ship.
 */
#include "game/enemies/hazards/Homing.h"

#include "engine/core/GameObject.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

bool Homing::LeftTheBorder() {
  const engine::Vector3 at = transform().position();
  if (at.y <= border[3] && at.y >= border[2] && at.x >= border[0] && at.x <= border[1]) return false;
  if (destroyScript) destroyScript->Destroy(DestroyType::WhenDone);
  return true;
}

float Homing::DistanceToShip() const {
  // A missing mover or ship gives 0, which reads as touching, so the chase loops test `target`
  // before they trust the distance.
  if (!parentMove || !target) return 0;
  const engine::Vector3 a = parentMove->position(), b = target->position();
  return engine::Vector2::Distance({a.x, a.y}, {b.x, b.y});
}

void Homing::StepToShip(float step, bool keepZ, float z) {
  if (!parentMove || !target) return;
  engine::Vector3 next = engine::Vector3::MoveTowards(parentMove->position(), target->position(), step);
  // The step is taken in three dimensions and would pull the mover to the ship's depth, so z is
  // set again.
  next.z = keepZ ? parentMove->position().z : z;
  parentMove->SetPosition(next);
}

void Homing::HurtShip(float nominal) const {
  if (!target) return;
  Obj_Collider* adapter = target->gameObject().GetComponentInParent<Obj_Collider>();
  IDamageable* ship = adapter ? adapter->GetIDamageable() : nullptr;
  if (!ship) return;
  Damager blast(Enemy_Get_Datas::GetDamagePowered(nominal));
  ship->TakeDamage(blast, false);
}

void Homing::KillSelf() const {
  IDamageable* self = parentMove ? parentMove->gameObject().GetComponent<IDamageable>() : nullptr;
  if (!self) return;
  Damager end(kSelfKill);
  self->TakeDamage(end, false);
  // Not attackable yet, it ignored the hit; it ends all the same rather than living on.
  IHealth* health = parentMove->gameObject().GetComponent<IHealth>();
  // Health left over means the hit was ignored. If the hit did end the enemy, BeginEnd turns a
  // repeated end away.
  if (health && health->GetCurrentHealth() > 0 && destroyScript) destroyScript->Destroy(DestroyType::WhenDie);
}
