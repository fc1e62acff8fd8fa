#include "game/bosses_late/boss17/Boss17_AnimationEvents.h"

#include "engine/core/MethodRegistry.h"

namespace {

using Events = Boss17_AnimationEvents;

const bool kCallable = [] {
  bridge_events::RegisterMethods<Events>({
      {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
      {"OnDie", &Events::OnDie},
      {"OnSpawnChilds", &Events::OnSpawnChilds},
      {"Attack1HandLeft", &Events::Attack1HandLeft},
      {"Attack2HandRight", &Events::Attack2HandRight},
      {"Attack3TwoHands", &Events::Attack3TwoHands},
      {"AttackBigBullet", &Events::AttackBigBullet},
      {"Attack1StartCheckShoot", &Events::Attack1StartCheckShoot},
      {"Attack2StartCheckShoot", &Events::Attack2StartCheckShoot},
      {"Attack12Shoot", &Events::Attack12Shoot},
      {"OnCallAttack4Event", &Events::OnCallAttack4Event},
      {"OnCallAttack6Event", &Events::OnCallAttack6Event},
      {"OnCallAttack9StartEvent", &Events::OnCallAttack9StartEvent},
      {"OnCallAttack9EndEvent", &Events::OnCallAttack9EndEvent},
  });
  engine::MethodRegistry::Register<Invader_Controller>("OnAnimationEndedEvent", &Invader_Controller::OnAnimationEndedEvent);
  return true;
}();

}  // namespace

Boss17_AnimationEvents::Boss17_AnimationEvents() { (void)kCallable; }
Invader_Controller::Invader_Controller() { (void)kCallable; }
