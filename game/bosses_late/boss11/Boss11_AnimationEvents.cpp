/*
 * Makes the boss's event methods callable by name, through a table that pairs each string with a
 * member function. A name must match the one the clip uses.
 */
#include "game/bosses_late/boss11/Boss11_AnimationEvents.h"

namespace {

using Events = Boss11_AnimationEvents;

// The bool only serves to run the registration during static initialisation, before a clip can
// call anything.
const bool kCallable = bridge_events::RegisterMethods<Events>({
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
});

}  // namespace

// Being defined here, the constructor ties the registration to the component: a program that
// creates one also links this table.
Boss11_AnimationEvents::Boss11_AnimationEvents() { (void)kCallable; }
