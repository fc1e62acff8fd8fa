#include "game/bosses_late/boss11/Boss11_AnimationEvents.h"

#include <utility>

#include "engine/core/MethodRegistry.h"

namespace {

using Events = Boss11_AnimationEvents;

const bool kCallable = [] {
  const std::pair<const char*, void (Events::*)()> methods[] = {
      {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
      {"OnDie", &Events::OnDie},
      {"Attack1HandLeft", &Events::Attack1HandLeft},
      {"Attack1HandRight", &Events::Attack1HandRight},
      {"OnCallAttack3Event", &Events::OnCallAttack3Event},
      {"OnCallAttack5Event", &Events::OnCallAttack5Event},
      {"OnCallAttack4StartEvent", &Events::OnCallAttack4StartEvent},
      {"OnCallAttack4EndEvent", &Events::OnCallAttack4EndEvent},
      {"OnCallAttack41StartEvent", &Events::OnCallAttack41StartEvent},
      {"OnCallAttack41EndEvent", &Events::OnCallAttack41EndEvent},
      {"OnCallAttack78StartEvent", &Events::OnCallAttack78StartEvent},
      {"OnCallAttack78EndEvent", &Events::OnCallAttack78EndEvent},
  };
  for (const auto& [name, method] : methods) engine::MethodRegistry::Register<Events>(name, method);
  return true;
}();

}  // namespace

Boss11_AnimationEvents::Boss11_AnimationEvents() { (void)kCallable; }
