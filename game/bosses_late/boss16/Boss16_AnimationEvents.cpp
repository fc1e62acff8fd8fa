/*
 * Registers the boss's clip event methods under the names that clips call them by, so a name here
 * must match the clip's text exactly; each method then raises the callback the director assigned.
 */
#include "game/bosses_late/boss16/Boss16_AnimationEvents.h"

namespace {

using Events = Boss16_AnimationEvents;

const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnAnimationEndedEvent", &Events::OnAnimationEndedEvent},
    {"OnDie", &Events::OnDie},
    {"EventSoundWaveStart", &Events::EventSoundWaveStart},
    {"EventSoundWaveEnded", &Events::EventSoundWaveEnded},
    {"EventDropEgg", &Events::EventDropEgg},
    {"EventAttackHandL", &Events::EventAttackHandL},
    {"EventAttackHandR", &Events::EventAttackHandR},
    {"EventAttack2Hands", &Events::EventAttack2Hands},
});

}  // namespace

Boss16_AnimationEvents::Boss16_AnimationEvents() { (void)kCallable; }
