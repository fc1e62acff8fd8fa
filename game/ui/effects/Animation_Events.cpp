#include "game/ui/effects/Animation_Events.h"

#include "engine/core/MethodRegistry.h"

namespace {

// Clips that raise it would otherwise have no taker.
const bool kCallable = (engine::MethodRegistry::Register<Animation_Events>("SetOff", &Animation_Events::SetOff), true);

}  // namespace

Animation_Events::~Animation_Events() = default;

void Animation_Events::SetOff() {}
