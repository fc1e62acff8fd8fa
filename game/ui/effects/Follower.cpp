/*
 * Makes two methods callable by name and has them set the enabled state of `script`, which has to
 * be assigned before an event arrives.
 */
#include "game/ui/effects/Follower.h"

#include "engine/core/MethodRegistry.h"

namespace {

// The comma expression runs both registrations during static initialisation; the constant just
// gives them a place to run.
const bool kCallable = (engine::MethodRegistry::Register<Follower>("OnFollower", &Follower::OnFollower),
                        engine::MethodRegistry::Register<Follower>("OffFollower", &Follower::OffFollower), true);

}  // namespace

Follower::~Follower() = default;

void Follower::OnFollower() { script->SetEnabled(false); }

void Follower::OffFollower() { script->SetEnabled(true); }
