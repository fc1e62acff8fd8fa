/*
 * Registers the component's methods under their string names during static initialisation, and
 * forwards each call to its std::function through bridge_events::Raise.
 */
#include "game/mini_bosses/frame/MiniBossAnimations.h"

#include "game/bosses_late/frame/BridgeEvents.h"

namespace {

using Events = MiniBossAnimations;

// The strings are what callers by name look up, so they must stay as they are even when a method
// is renamed.
const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"OnStartAttack", &Events::OnStartAttack},
    {"OnStopAttack", &Events::OnStopAttack},
    {"AttackHandLeft", &Events::AttackHandLeft},
    {"AttackHandRight", &Events::AttackHandRight},
    {"AttackCircle", &Events::AttackCircle},
    {"AttackDropDown", &Events::AttackDropDown},
    {"AttackCore", &Events::AttackCore},
});

}  // namespace

// Naming the constant only marks it as used; the registration ran when kCallable was initialised,
// not once per component.
MiniBossAnimations::MiniBossAnimations() { (void)kCallable; }

void MiniBossAnimations::OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
void MiniBossAnimations::OnDie() { bridge_events::Raise(die); }
void MiniBossAnimations::OnStartAttack() { bridge_events::Raise(onAttackStartEvent); }
void MiniBossAnimations::OnStopAttack() { bridge_events::Raise(onAttackEndedEvent); }
// One callback serves both hands: true stands for the left, false for the right.
void MiniBossAnimations::AttackHandLeft() { bridge_events::Raise(onHandAttackEvent, true); }
void MiniBossAnimations::AttackHandRight() { bridge_events::Raise(onHandAttackEvent, false); }
void MiniBossAnimations::AttackCircle() { bridge_events::Raise(onCircleAttackEvent); }
void MiniBossAnimations::AttackDropDown() { bridge_events::Raise(onDropAttackEvent); }
void MiniBossAnimations::AttackCore() { bridge_events::Raise(onCoreAttackEvent); }
