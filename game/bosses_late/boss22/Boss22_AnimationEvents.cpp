#include "game/bosses_late/boss22/Boss22_AnimationEvents.h"

#include <utility>

#include "engine/core/MethodRegistry.h"

namespace {

using Events = Boss22_AnimationEvents;

const bool kCallable = [] {
  const std::pair<const char*, void (Events::*)()> methods[] = {
      {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
      {"OnDie", &Events::OnDie},
      {"EventHandGuns", &Events::EventHandGuns},
      {"EventBigGunStart", &Events::EventBigGunStart},
      {"EventBigGunEnded", &Events::EventBigGunEnded},
      {"EventEyeGunStart", &Events::EventEyeGunStart},
      {"EventEyeGunEnded", &Events::EventEyeGunEnded},
      {"EventMainGunStart", &Events::EventMainGunStart},
      {"EventMainGunEnded", &Events::EventMainGunEnded},
      {"EventGunCircleStart", &Events::EventGunCircleStart},
      {"EventGunCircleEnded", &Events::EventGunCircleEnded},
      {"EventGunRotateStart", &Events::EventGunRotateStart},
      {"EventGunRotateEnded", &Events::EventGunRotateEnded},
      {"EventLaserStart", &Events::EventLaserStart},
      {"EventLaserEnded", &Events::EventLaserEnded},
      {"EventAttackHand", &Events::EventAttackHand},
      {"EventRocketStart", &Events::EventRocketStart},
      {"EventRocketEnded", &Events::EventRocketEnded},
  };
  for (const auto& [name, method] : methods) engine::MethodRegistry::Register<Events>(name, method);
  return true;
}();

}  // namespace

Boss22_AnimationEvents::Boss22_AnimationEvents() { (void)kCallable; }
