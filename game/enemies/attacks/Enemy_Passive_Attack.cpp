/*
 * Lets calls by name drive a gun: Shoot walks through the barrel groups with countBarrel, while
 * StartShoot and EndShoot raise events. Enemy_Attack_Event works the other way round, setting
 * handlers on the gun that pass its events on.
 */
#include "game/enemies/attacks/Enemy_Passive_Attack.h"

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Transform.h"
#include "game/combat/guns/Gun_Attack.h"

namespace {

using engine::MethodRegistry;

// The comma expression runs the registrations during static initialisation and then gives the
// constant its value.
const bool kCallable =
    (MethodRegistry::Register<Enemy_Passive_Attack>("StartShoot", &Enemy_Passive_Attack::StartShoot),
     MethodRegistry::Register<Enemy_Passive_Attack>("Shoot", &Enemy_Passive_Attack::Shoot),
     MethodRegistry::Register<Enemy_Passive_Attack>("EndShoot", &Enemy_Passive_Attack::EndShoot), true);

}  // namespace

Enemy_Passive_Attack::~Enemy_Passive_Attack() { (void)kCallable; }

void Enemy_Passive_Attack::StartShoot() {
  if (startShootEvent) startShootEvent();
}

void Enemy_Passive_Attack::Shoot() {
  if (allBarrels.empty()) return;
  // The index is public and the list may have shrunk, so it is brought back into range before use.
  if (countBarrel < 0 || countBarrel >= static_cast<int>(allBarrels.size())) countBarrel = 0;
  if (const engine::Ref<engine::Transform>& group = allBarrels[countBarrel]; group && attackScript)
    for (int i = 0; i < group->childCount(); ++i) attackScript->ShootOnBarrel(group->GetChild(i));
  // The turn moves on even when the group or the gun is unset, so an empty entry costs one call
  // and does not stall the cycle.
  countBarrel = (countBarrel + 1) % static_cast<int>(allBarrels.size());
}

void Enemy_Passive_Attack::EndShoot() {
  countBarrel = 0;
  if (stopShootEvent) stopShootEvent();
}

void Enemy_Attack_Event::Start() {
  if (!attackScript) attackScript = engine::Ref<Gun_Attack>(GetComponent<Gun_Attack>());
  if (!attackScript) return;
  // The handlers are stored in the gun, so they test this Ref in case the component goes first.
  const engine::Ref<Enemy_Attack_Event> self(this);
  attackScript->roundEndedEvent = [self] {
    if (self && self->stopShootEvent) self->stopShootEvent();
  };
  attackScript->magStartEvent = [self] {
    if (self && self->startShootEvent) self->startShootEvent();
  };
}
