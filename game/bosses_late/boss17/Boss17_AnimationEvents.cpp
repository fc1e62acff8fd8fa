/*
 * Registers both components' event methods by name while kCallable is initialised, before a clip
 * can call them; each constructor refers to kCallable, which ties the one registration to the use
 * of either component.
 */
#include "game/bosses_late/boss17/Boss17_AnimationEvents.h"

#include "engine/core/MethodRegistry.h"

namespace {

using Events = Boss17_AnimationEvents;

const bool kCallable = [] {
  HandClipEvents::RegisterShared<Events>();
  bridge_events::RegisterMethods<Events>({
      {"OnSpawnChilds", &Events::OnSpawnChilds},
      {"AttackBigBullet", &Events::AttackBigBullet},
  });
  engine::MethodRegistry::Register<Invader_Controller>("OnAnimationEndedEvent",
                                                       &Invader_Controller::OnAnimationEndedEvent);
  return true;
}();

}  // namespace

Boss17_AnimationEvents::Boss17_AnimationEvents() { (void)kCallable; }
Invader_Controller::Invader_Controller() { (void)kCallable; }
