/*
 * Registers the shared hand-clip events for Boss12_AnimationEvents during static initialisation.
 */
#include "game/bosses_late/boss12/Boss12_AnimationEvents.h"

namespace {

const bool kCallable = HandClipEvents::RegisterShared<Boss12_AnimationEvents>();

}  // namespace

Boss12_AnimationEvents::Boss12_AnimationEvents() { (void)kCallable; }
