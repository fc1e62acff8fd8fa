#include "game/bosses_late/boss16/Boss16_AnimationEvents.h"

#include <utility>

#include "engine/core/MethodRegistry.h"

namespace {

using Events = Boss16_AnimationEvents;

const bool kCallable = [] {
  const std::pair<const char*, void (Events::*)()> methods[] = {
      {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
      {"OnDie", &Events::OnDie},
      {"EventSoundWaveStart", &Events::EventSoundWaveStart},
      {"EventSoundWaveEnded", &Events::EventSoundWaveEnded},
      {"EventDropEgg", &Events::EventDropEgg},
      {"EventAttackHandL", &Events::EventAttackHandL},
      {"EventAttackHandR", &Events::EventAttackHandR},
      {"EventAttack2Hands", &Events::EventAttack2Hands},
  };
  for (const auto& [name, method] : methods) engine::MethodRegistry::Register<Events>(name, method);
  return true;
}();

}  // namespace

Boss16_AnimationEvents::Boss16_AnimationEvents() { (void)kCallable; }
