/*
 * Subscribes to the listed flames and turns each reported hit into scaled damage. The flag
 * outlasts disabling, so a flame listed after the first enabling gets no handler.
 */
#include "game/combat/area/Flamer_Attack.h"

#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Flamer_Attack::OnEnable() {
  if (handlerAdded) return;
  handlerAdded = true;
  for (const engine::Ref<FlameParticles>& flame : flameParticles)
    if (flame) flame->collisionCallback.AddListener(*this, [this](engine::GameObject& other) { OnFlameHit(other); });
}

void Flamer_Attack::OnFlameHit(engine::GameObject& other) {
  Damager hit(Enemy_Get_Datas::GetDamagePowered(fireDamage));
  Obj_Collider::Damage(&other, hit);
}
