#pragma once
// A speed that rises by `delta` per second up to `maxSpeed` (never above it).
#include <algorithm>

inline float RampSpeed(float speed, float maxSpeed, float delta, float seconds) {
  return std::min(maxSpeed, speed + delta * seconds);
}
