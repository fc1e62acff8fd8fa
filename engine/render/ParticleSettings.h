#pragma once
// The settings of a particle system, grouped as the game sets them: main values,
// emission, emitter shape, colour over lifetime and collision.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace engine {

// A value that is a constant, or random between two constants (both ends included).
struct ParticleValue {
  float min = 0, max = 0;
  ParticleValue() = default;
  ParticleValue(float constant) : min(constant), max(constant) {}  // NOLINT: a constant reads as one
  ParticleValue(float lo, float hi) : min(lo), max(hi) {}
  float Pick(QuickRandom& random) const { return min == max ? min : random.Range(min, max); }
};

// Colour keys at times 0..1, blended linearly; white when empty.
struct Gradient {
  std::vector<std::pair<float, Color>> keys;
  Color Evaluate(float t) const;
};

enum class ParticleSpace { Local, World };
enum class ParticleStopBehavior { StopEmitting, StopEmittingAndClear };

struct ParticleMain {
  float duration = 5;  // seconds of one emission cycle
  bool loop = true;
  bool playOnAwake = true;
  ParticleValue startLifetime = 5;
  ParticleValue startSpeed = 5;
  ParticleValue startSize = 1;  // world units across
  Color startColor = Color::white();
  float gravityModifier = 0;  // times 9.81 units per second squared, downwards
  int maxParticles = 1000;
  bool useUnscaledTime = false;
  ParticleSpace simulationSpace = ParticleSpace::Local;
};

struct ParticleEmission {
  bool enabled = true;
  float rateOverTime = 10;     // per second
  float rateOverDistance = 0;  // per world unit the emitter moves
};

// Particles start inside a circle of `radius` around the emitter and fly along the
// object's up direction, turned by up to `angle` degrees either way.
struct ParticleShape {
  float radius = 0;
  float angle = 25;
};

struct ParticleColorOverLifetime {
  bool enabled = false;
  Gradient color;
};

struct ParticleCollisionModule {
  bool enabled = false;
  std::uint32_t collidesWith = 0xffffffffu;  // layer mask
  bool sendCollisionMessages = true;
};

}  // namespace engine
