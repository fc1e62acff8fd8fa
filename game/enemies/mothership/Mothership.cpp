/*
 * Runs a staged fight around a held ship. OnEnable wires the flames to OnFlameHit and the core's
 * death to OnGunDie. Both that death and the EndMove event lead to Release, which frees the ship;
 * it can run twice, as a second call only sets the same states again.
 */
#include "game/enemies/mothership/Mothership.h"

#include "engine/anim/Animator.h"
#include "engine/core/MethodRegistry.h"
#include "game/combat/area/FlameParticles.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/IAlive.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/ship_weapons/ships/DemoPlayer8.h"

namespace {

// Makes EndMove callable by name, which the clip event needs; this happens at static
// initialisation.
const bool kCallable = (engine::MethodRegistry::Register<Mothership>("EndMove", &Mothership::EndMove), true);

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

Mothership::~Mothership() { (void)kCallable; }

void Mothership::OnEnable() {
  for (const auto& flame : flameParticles)
    if (flame) flame->collisionCallback.AddListener(*this, [this](engine::GameObject& hit) { OnFlameHit(hit); });
  if (!hpParent) return;
  hpParent->SetActive(true);
  if (IAlive* core = hpParent->GetComponent<IAlive>())
    core->SetDieCallback([self = engine::Ref<Mothership>(this)](engine::GameObject& dying) {
      // The core may outlive this component, so the callback checks the reference before calling.
      if (self) self->OnGunDie(dying);
    });
}

void Mothership::OnFlameHit(engine::GameObject& hit) {
  Obj_Collider* adapter = Obj_Collider::Of(&hit);
  IDamageable* target = adapter ? adapter->GetIDamageable() : nullptr;
  if (!target) return;
  Damager burn(Enemy_Get_Datas::GetDamagePowered(fireDamage));
  target->TakeDamage(burn, false);
}

void Mothership::Release() {
  // Without a ship nothing below happens, not even the switching of the shield and texts.
  if (!player) return;
  player->SetParent(nullptr, true);
  if (auto* weapon = player->gameObject().GetComponent<DemoPlayer8>()) weapon->SetEnabled(true);
  SetActive(shield, true);
  SetActive(objText, true);
  SetActive(objTextHelp, false);
  SetActive(objLock, false);
}

void Mothership::EndMove() { Release(); }

void Mothership::OnGunDie(engine::GameObject&) {
  for (const auto& gun : allGuns)
    if (IDamageable* part = gun ? gun->GetComponent<IDamageable>() : nullptr) part->Destroyed();
  Release();
  // Comes after Release: the ship is a child until then and would be dragged along with the
  // mothership.
  if (body) transform().SetPosition(body->position());
  if (animator) animator->SetTrigger("Free");
}
