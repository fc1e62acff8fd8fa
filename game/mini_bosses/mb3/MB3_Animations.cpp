/*
 * Registers the two clip-event handlers by name in MethodRegistry and has each handler raise its
 * callback.
 */
#include "game/mini_bosses/mb3/MB3_Animations.h"

#include "engine/core/MethodRegistry.h"
#include "game/bosses_late/frame/BridgeEvents.h"

namespace {

using engine::MethodRegistry;

const bool kCallable =
    (MethodRegistry::Register<MB3_Animations>("OnAttack1Ended", &MB3_Animations::OnAttack1Ended),
     MethodRegistry::Register<MB3_Animations>("OnAttack2Ended", &MB3_Animations::OnAttack2Ended), true);

}  // namespace

// kCallable's initialiser does the registering, and naming it here counts as a use of the
// constant.
MB3_Animations::~MB3_Animations() { (void)kCallable; }

void MB3_Animations::OnAttack1Ended() { bridge_events::Raise(onAttack1Ended); }
void MB3_Animations::OnAttack2Ended() { bridge_events::Raise(onAttack2Ended); }
