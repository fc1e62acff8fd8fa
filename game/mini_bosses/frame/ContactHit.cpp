/*
 * Turns a trigger contact into at most one scaled hit per object: the layer mask filters it, the
 * touched list drops repeats, and what remains is dealt through Obj_Collider.
 */
#include "game/mini_bosses/frame/ContactHit.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void ContactHit::OnTriggerEnter2D(engine::Collider2D& other) {
  engine::GameObject& object = other.gameObject();
  // One bit per layer: an object on layer 8 passes only when bit 8 of the mask, value 256, is set.
  if ((layerMask & (engine::LayerMask{1} << object.layer())) == 0) return;
  if (std::any_of(touched_.begin(), touched_.end(), [&](const auto& seen) { return seen.get() == &object; })) return;
  touched_.emplace_back(&object);
  Damager hit(Enemy_Get_Datas::GetDamagePowered(damage));
  Obj_Collider::Damage(&object, hit);
}
