/*
 * Makes two clip events callable by name and passes each on to the callback stored for it.
 */
#include "game/mini_bosses/mb1/MiniBoss1_Events.h"

#include "engine/core/MethodRegistry.h"
#include "game/bosses_late/frame/BridgeEvents.h"

namespace {

using engine::MethodRegistry;

// The comma expression runs both registrations during static initialisation and yields true as the
// constant's value.
const bool kCallable =
    (MethodRegistry::Register<MiniBoss1_Events>("OnAttack1Ended", &MiniBoss1_Events::OnAttack1Ended),
     MethodRegistry::Register<MiniBoss1_Events>("OnAttack2Ended", &MiniBoss1_Events::OnAttack2Ended), true);

}  // namespace

MiniBoss1_Events::~MiniBoss1_Events() { (void)kCallable; }

void MiniBoss1_Events::OnAttack1Ended() { bridge_events::Raise(onAttack1Ended); }
void MiniBoss1_Events::OnAttack2Ended() { bridge_events::Raise(onAttack2Ended); }
