#include "game/bosses_late/boss18/Boss18_AnimationEvents.h"

namespace {

using Events = Boss18_AnimationEvents;

const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"OnSpawnChilds", &Events::OnSpawnChilds},
    {"Attack1HandLeft", &Events::Attack1HandLeft},
    {"Attack2HandRight", &Events::Attack2HandRight},
    {"Attack3TwoHands", &Events::Attack3TwoHands},
    {"AttackBigBullet", &Events::AttackBigBullet},
    {"OnTargetPlayer", &Events::OnTargetPlayer},
    {"OnAttackReflexBullet", &Events::OnAttackReflexBullet},
    {"OnAttackBomb", &Events::OnAttackBomb},
    {"Attack1StartCheckShoot", &Events::Attack1StartCheckShoot},
    {"Attack2StartCheckShoot", &Events::Attack2StartCheckShoot},
    {"Attack12Shoot", &Events::Attack12Shoot},
    {"OnCallAttack4Event", &Events::OnCallAttack4Event},
    {"OnCallAttack6Event", &Events::OnCallAttack6Event},
    {"OnCallAttack7StartEvent", &Events::OnCallAttack7StartEvent},
    {"OnCallAttack7EndEvent", &Events::OnCallAttack7EndEvent},
    {"OnCallAttack9StartEvent", &Events::OnCallAttack9StartEvent},
    {"OnCallAttack9EndEvent", &Events::OnCallAttack9EndEvent},
});

}  // namespace

Boss18_AnimationEvents::Boss18_AnimationEvents() { (void)kCallable; }
