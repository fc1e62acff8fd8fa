/*
 * Links gun and animation by callbacks: the gun reports its progress, the component turns that
 * into triggers and events, and methods registered by name release the gun. Both Start methods run
 * FindParts first and set no handlers when there is no gun. The second class replaces the first
 * one's Start entirely, so it leaves magStartEvent alone and uses shotEvent.
 */
#include "game/enemies/attacks/Enemy_Sync_Attack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/foundation/debug/Debug.h"

namespace {

using engine::MethodRegistry;

// Shoot is virtual, so calling through this pointer on an Enemy_Sync_Attack2 runs that class's
// override.
const bool kCallable = (MethodRegistry::Register<Enemy_Sync_Attack>("Ready", &Enemy_Sync_Attack::Ready),
                        MethodRegistry::Register<Enemy_Sync_Attack>("Shoot", &Enemy_Sync_Attack::Shoot),
                        MethodRegistry::Register<Enemy_Sync_Attack>("EndShoot", &Enemy_Sync_Attack::EndShoot), true);

}  // namespace

Enemy_Sync_Attack::~Enemy_Sync_Attack() { (void)kCallable; }
Enemy_Sync_Attack2::~Enemy_Sync_Attack2() = default;

void Enemy_Sync_Attack::FindParts() {
  if (!attackScript) attackScript = engine::Ref<Gun_Attack>(GetComponent<Gun_Attack>());
  anim = engine::Ref<engine::anim::Animator>(GetComponent<engine::anim::Animator>());
}

void Enemy_Sync_Attack::SetTrigger(const char* trigger) {
  if (anim) anim->SetTrigger(trigger);
}

void Enemy_Sync_Attack::Start() {
  FindParts();
  if (!attackScript) return;
  // The gun keeps the handlers, so they reach this component through a Ref that is tested at each
  // call.
  const engine::Ref<Enemy_Sync_Attack> self(this);
  attackScript->startEvent = [self](bool) {
    if (self) self->attackScript->ReadyToShoot();
  };
  attackScript->magStartEvent = [self] {
    if (!self) return;
    if (self->startShootEvent) self->startShootEvent();
    self->SetTrigger("Shoot");
  };
}

void Enemy_Sync_Attack::Ready() { SetTrigger("Shoot"); }

void Enemy_Sync_Attack::Shoot() {
  if (attackScript) attackScript->ReadyToShoot();
}

void Enemy_Sync_Attack::EndShoot() {
  if (stopShootEvent) stopShootEvent();
}

void Enemy_Sync_Attack2::Start() {
  FindParts();
  if (!attackScript) return;
  const engine::Ref<Enemy_Sync_Attack2> self(this);
  attackScript->startEvent = [self](bool) {
    if (self) self->SetTrigger("Attack");
  };
  attackScript->shotEvent = [self] {
    if (!self) return;
    if (self->startShootEvent) self->startShootEvent();
    self->SetTrigger("Shoot");
    Morvix::Utility::Debug::Log("SHOOT:" + self->gameObject().name());
  };
}

void Enemy_Sync_Attack2::Shoot() {
  Morvix::Utility::Debug::Log("CALLSHOOT:" + gameObject().name());
  // The base releases this component's own gun; the followers are released within the same call,
  // so they need no clip event of their own.
  Enemy_Sync_Attack::Shoot();
  for (const engine::Ref<Gun_Attack>& follower : attackFollowerScripts)
    if (follower) follower->ReadyToShoot();
}
