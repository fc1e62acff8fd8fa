/*
 * Makes the bridge's methods callable by string name, registered once for the base class, and
 * passes each call on to the callback held in the matching field.
 */
#include "game/mini_bosses/frame/MiniBossBridge.h"

#include "game/bosses_late/frame/BridgeEvents.h"

namespace {

using Events = MiniBossBridge;

// A method added to the class can be reached by name only once it has an entry here.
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

// Protected in the header, so it runs only as part of building a derived component.
MiniBossBridge::MiniBossBridge() { (void)kCallable; }

// MiniBossPathDirector::WireBridge fills this callback and the attack-start one.
void MiniBossBridge::OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
void MiniBossBridge::OnDie() { bridge_events::Raise(die); }
void MiniBossBridge::OnStartAttack() { bridge_events::Raise(onAttackStartEvent); }
void MiniBossBridge::OnStopAttack() { bridge_events::Raise(onAttackEndedEvent); }
void MiniBossBridge::AttackHandLeft() { bridge_events::Raise(onHandAttackEvent, true); }
void MiniBossBridge::AttackHandRight() { bridge_events::Raise(onHandAttackEvent, false); }
void MiniBossBridge::AttackCircle() { bridge_events::Raise(onCircleAttackEvent); }
void MiniBossBridge::AttackDropDown() { bridge_events::Raise(onDropAttackEvent); }
void MiniBossBridge::AttackCore() { bridge_events::Raise(onCoreAttackEvent); }
