/*
 * Registers the four clip-event handlers by name and has each one raise the callback that the
 * director wired to it.
 */
#include "game/mini_bosses/mb4/MB4_Animation.h"

#include "game/bosses_late/frame/BridgeEvents.h"

namespace {

using Events = MB4_Animation;

const bool kCallable = bridge_events::RegisterMethods<Events>({
    {"OnStartTails", &Events::OnStartTails},
    {"OnEndTails", &Events::OnEndTails},
    {"OnStartAttack", &Events::OnStartAttack},
    {"OnEndAttack", &Events::OnEndAttack},
});

}  // namespace

// Naming kCallable counts as a use of the constant, whose initialiser registers the methods before
// clips look them up.
MB4_Animation::MB4_Animation() { (void)kCallable; }

void MB4_Animation::OnStartTails() { bridge_events::Raise(onStartTails); }
void MB4_Animation::OnEndTails() { bridge_events::Raise(onEndTails); }
void MB4_Animation::OnStartAttack() { bridge_events::Raise(onStartAttack); }
void MB4_Animation::OnEndAttack() { bridge_events::Raise(onEndAttack); }
