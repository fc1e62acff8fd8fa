/*
 * Registers the shared hand events and this boss's own by name while kCallable is initialised, so
 * that clips can call them; the constructor refers to kCallable, which ties the registration to
 * the component's use.
 */
#include "game/bosses_late/boss18/Boss18_AnimationEvents.h"

namespace {

using Events = Boss18_AnimationEvents;

const bool kCallable = [] {
  HandClipEvents::RegisterShared<Events>();
  return bridge_events::RegisterMethods<Events>({
      {"OnSpawnChilds", &Events::OnSpawnChilds},
      {"AttackBigBullet", &Events::AttackBigBullet},
      {"OnTargetPlayer", &Events::OnTargetPlayer},
      {"OnAttackReflexBullet", &Events::OnAttackReflexBullet},
      {"OnAttackBomb", &Events::OnAttackBomb},
      {"OnCallAttack7StartEvent", &Events::OnCallAttack7StartEvent},
      {"OnCallAttack7EndEvent", &Events::OnCallAttack7EndEvent},
  });
}();

}  // namespace

Boss18_AnimationEvents::Boss18_AnimationEvents() { (void)kCallable; }
