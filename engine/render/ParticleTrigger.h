#pragma once
// The trigger module of a particle system: colliders that its particles pass through. After
// each step the system knows which particles came inside one of them since the step before
// (Enter) and which were inside and are no longer (Exit; a particle that dies inside leaves
// none). When either list has particles, the components of the system's object that
// implement IParticleTriggerListener hear OnParticleTrigger(); they read and write those
// particles with GetTriggerParticles and SetTriggerParticles until the next step.
//
//   ps.trigger().enabled = true;
//   ps.trigger().colliders = {zone.GetComponent<BoxCollider2D>()};
#include <vector>

#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace engine {

enum class ParticleSystemTriggerEventType { Enter, Exit };

struct ParticleTriggerModule {
  bool enabled = false;
  // A collider takes part while it is enabled on an active object; a dead one is skipped.
  std::vector<Ref<Collider2D>> colliders;
};

// A component of a particle system's object that wants the trigger notice.
class IParticleTriggerListener {
 public:
  virtual void OnParticleTrigger() = 0;

 protected:
  ~IParticleTriggerListener() = default;
};

}  // namespace engine
