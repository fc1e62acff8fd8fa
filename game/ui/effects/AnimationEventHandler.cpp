/*
 * Makes OnEnded callable by name, so that a clip event can reach the listeners.
 */
#include "game/ui/effects/AnimationEventHandler.h"

#include "engine/core/MethodRegistry.h"

namespace {

// The comma expression yields true; the registration is its side effect and runs during static
// initialisation.
const bool kCallable =
    (engine::MethodRegistry::Register<AnimationEventHandler>("OnEnded", &AnimationEventHandler::OnEnded), true);

}  // namespace

AnimationEventHandler::~AnimationEventHandler() = default;

void AnimationEventHandler::OnEnded() { endedEvent.Invoke(); }
