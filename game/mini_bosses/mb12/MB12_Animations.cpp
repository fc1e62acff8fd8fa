/*
 * Turns ten named clip events into six callbacks. The eight attack events come in left and right
 * pairs that share a callback and differ only in the flag passed, so the receiver needs one
 * handler for each attack.
 */
#include "game/mini_bosses/mb12/MB12_Animations.h"

#include "game/bosses_late/frame/BridgeEvents.h"

namespace {

using Events = MB12_Animations;

// The strings are the names by which the events are called, so renaming a method leaves them as
// they are, while changing a string breaks the clips that use it.
const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"AttackHandLeft", &Events::AttackHandLeft},
    {"AttackHandRight", &Events::AttackHandRight},
    {"AttackThrowLeft", &Events::AttackThrowLeft},
    {"AttackThrowRight", &Events::AttackThrowRight},
    {"AttackSpawnWallLeft", &Events::AttackSpawnWallLeft},
    {"AttackSpawnWallRight", &Events::AttackSpawnWallRight},
    {"AttackSlideWallLeft", &Events::AttackSlideWallLeft},
    {"AttackSlideWallRight", &Events::AttackSlideWallRight},
});

}  // namespace

// Reads the constant only to mark it as used; the registration itself happens during static
// initialisation, not once per component.
MB12_Animations::MB12_Animations() { (void)kCallable; }

void MB12_Animations::OnAnimationEndedEvent() { bridge_events::Raise(onAnimationEndedEvent); }
void MB12_Animations::OnDie() { bridge_events::Raise(die); }
void MB12_Animations::AttackHandLeft() { bridge_events::Raise(onHandAttackEvent, true); }
void MB12_Animations::AttackHandRight() { bridge_events::Raise(onHandAttackEvent, false); }
void MB12_Animations::AttackThrowLeft() { bridge_events::Raise(onThrowAttackEvent, true); }
void MB12_Animations::AttackThrowRight() { bridge_events::Raise(onThrowAttackEvent, false); }
void MB12_Animations::AttackSpawnWallLeft() { bridge_events::Raise(onSpawnWallAttackEvent, true); }
void MB12_Animations::AttackSpawnWallRight() { bridge_events::Raise(onSpawnWallAttackEvent, false); }
void MB12_Animations::AttackSlideWallLeft() { bridge_events::Raise(onSlideWallAttackEvent, true); }
void MB12_Animations::AttackSlideWallRight() { bridge_events::Raise(onSlideWallAttackEvent, false); }
