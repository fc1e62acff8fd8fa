/*
 * Starts the tentacles' clips when they are enabled and registers Die by name, so that a clip
 * event can report the end of a death or strike.
 */
#include "game/bosses_late/boss11/Tentacles.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "game/enemies/destroy/Enemy_DestroyDelayed.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {

const bool kCallable = (engine::MethodRegistry::Register<Tentacle_Destroy1>("Die", &Tentacle_Destroy1::Die),
                        engine::MethodRegistry::Register<Tentacle_Destroy2>("Die", &Tentacle_Destroy2::Die), true);

}  // namespace

Tentacle_Destroy1::~Tentacle_Destroy1() { (void)kCallable; }

void Tentacle_Destroy1::OnEnable() {
  if (animator) {
    animator->SetBool("Idle", true);
    animator->SetTrigger("Appear");
  }
  // A tentacle enabled again after a death would otherwise still count as dead, and its next die
  // clip would be cut short.
  isDie = false;
}

void Tentacle_Destroy1::Start() {
  if (!delayDestroy) return;
  delayDestroy->dieEventDelayStart = [self = engine::Ref<Tentacle_Destroy1>(this)] {
    if (self) self->OnDestroyed();
  };
  // A component that is gone counts as dead, so the delayed destroy doesn't wait on it forever.
  delayDestroy->condition = [self = engine::Ref<Tentacle_Destroy1>(this)] { return !self || self->IsDie(); };
}

void Tentacle_Destroy1::OnDestroyed() {
  if (animator) animator->SetTrigger("Die");
}

Tentacle_Destroy2::~Tentacle_Destroy2() { (void)kCallable; }

void Tentacle_Destroy2::OnEnable() {
  if (animator) animator->SetTrigger("Attack");
}

void Tentacle_Destroy2::Die() { PoolingManager::PoolObject(parent.get()); }
