/*
 * Enters the component's methods in a table under the names that clips call them by. The table is
 * filled during static initialisation, before any clip can play.
 */
#include "game/bosses_late/boss15/Boss15_AnimationEvents.h"

namespace {

using Events = Boss15_AnimationEvents;

// The string is what a clip's event has to match, so a method can be renamed freely as long as its
// string stays the same.
const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"OnSpawnChilds", &Events::OnSpawnChilds},
    {"Attack1HandLeft", &Events::Attack1HandLeft},
    {"Attack1HandRight", &Events::Attack1HandRight},
    {"Attack1TwoHands", &Events::Attack1TwoHands},
    {"StartAttack2", &Events::StartAttack2},
    {"EndAttack2", &Events::EndAttack2},
    {"Attack3HandLeft", &Events::Attack3HandLeft},
    {"Attack3HandRight", &Events::Attack3HandRight},
    {"Attack3TwoHands", &Events::Attack3TwoHands},
    {"StartAttack6", &Events::StartAttack6},
    {"EndAttack6", &Events::EndAttack6},
    {"StartAttack10", &Events::StartAttack10},
    {"EndAttack10", &Events::EndAttack10},
    {"OnCallAttack9Event", &Events::OnCallAttack9Event},
    {"OnCallAttack92Event", &Events::OnCallAttack92Event},
    {"OnGetPower", &Events::OnGetPower},
    {"OnDestroyLantern", &Events::OnDestroyLantern},
    {"Attack12HandRight", &Events::Attack12HandRight},
    {"Attack15HandLeft", &Events::Attack15HandLeft},
    {"Attack16TwoHand", &Events::Attack16TwoHand},
});

}  // namespace

// Using kCallable here means that whatever builds this component also links in the table above.
Boss15_AnimationEvents::Boss15_AnimationEvents() { (void)kCallable; }
