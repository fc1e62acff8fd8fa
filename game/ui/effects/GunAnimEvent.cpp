/*
 * Registers Shoot by name during static initialisation; when called, it invokes the handlers of
 * shootEvent.
 */
#include "game/ui/effects/GunAnimEvent.h"

#include "engine/core/MethodRegistry.h"

namespace {

const bool kCallable = (engine::MethodRegistry::Register<GunAnimEvent>("Shoot", &GunAnimEvent::Shoot), true);

}  // namespace

GunAnimEvent::~GunAnimEvent() = default;

void GunAnimEvent::Shoot() { shootEvent.Invoke(); }
