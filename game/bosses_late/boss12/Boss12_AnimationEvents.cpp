#include "game/bosses_late/boss12/Boss12_AnimationEvents.h"

namespace {

using Events = Boss12_AnimationEvents;

const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"Attack1HandLeft", &Events::Attack1HandLeft},
    {"Attack2HandRight", &Events::Attack2HandRight},
    {"Attack3TwoHands", &Events::Attack3TwoHands},
    {"Attack1StartCheckShoot", &Events::Attack1StartCheckShoot},
    {"Attack2StartCheckShoot", &Events::Attack2StartCheckShoot},
    {"Attack12Shoot", &Events::Attack12Shoot},
    {"OnCallAttack4Event", &Events::OnCallAttack4Event},
    {"OnCallAttack6Event", &Events::OnCallAttack6Event},
    {"OnCallAttack9StartEvent", &Events::OnCallAttack9StartEvent},
    {"OnCallAttack9EndEvent", &Events::OnCallAttack9EndEvent},
});

}  // namespace

Boss12_AnimationEvents::Boss12_AnimationEvents() { (void)kCallable; }
