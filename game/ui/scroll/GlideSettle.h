#pragma once
// When a glide of the scroll views is over.
//
// Friction glides (each frame's step the previous one divided by 1 + friction) shrink for
// ever, and exponential approaches (each frame a part of the way left) stall on float
// rounding short of their end. So a glide stops once what is left of its motion could not
// be seen: a tenth of a pixel of the design screen, which shows 100 pixels per world unit.
// An approach still runs until it is within 1e-5 of its end, as long as its steps move.
#include "engine/core/Math.h"

namespace glide {

inline constexpr float kUnseenMotion = 0.001f;
inline constexpr float kArrived = 1e-5f;

inline bool Settled(float remainingMotion) { return remainingMotion < kUnseenMotion; }

// What a friction glide still covers when its next step is `nextStep` long.
inline float FrictionGlideRest(float nextStep, float friction) {
  return nextStep == 0 ? 0.f : nextStep * (1 + friction) / friction;
}

// Whether an approach from `at` towards `end`, whose step this frame would lead to `next`,
// is over; it then lands on `end` exactly.
inline bool ApproachOver(engine::Vector3 at, engine::Vector3 next, engine::Vector3 end) {
  const float left = engine::Vector3::Distance(at, end);
  return left < kArrived || (next == at && Settled(left));
}

}  // namespace glide
