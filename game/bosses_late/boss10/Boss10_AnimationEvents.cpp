/*
 * Makes the boss's animation event handlers callable by name, through a table that pairs each name
 * with the method spelled the same way.
 */
#include "game/bosses_late/boss10/Boss10_AnimationEvents.h"

namespace {

using Events = Boss10_AnimationEvents;

// The table is registered as a side effect of initializing this constant, once per program. The
// compiler does not compare the strings with the methods, so renaming a method leaves its event
// name unchanged.
const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"OnHandShootOneHit", &Events::OnHandShootOneHit},
    {"On2HandStartAttack", &Events::On2HandStartAttack},
    {"On2HandStopAttack", &Events::On2HandStopAttack},
    {"AttackHandLeft", &Events::AttackHandLeft},
    {"AttackHandRight", &Events::AttackHandRight},
    {"AttackHand1Left", &Events::AttackHand1Left},
    {"AttackHand1Right", &Events::AttackHand1Right},
    {"AttackHand5Left", &Events::AttackHand5Left},
    {"AttackHand5Right", &Events::AttackHand5Right},
    {"StartAttack8", &Events::StartAttack8},
    {"StopAttack8", &Events::StopAttack8},
    {"StartAttack9", &Events::StartAttack9},
    {"StopAttack9", &Events::StopAttack9},
    {"KnifeLeft", &Events::KnifeLeft},
    {"KnifeRight", &Events::KnifeRight},
    {"AttackCircle", &Events::AttackCircle},
});

}  // namespace

Boss10_AnimationEvents::Boss10_AnimationEvents() { (void)kCallable; }
