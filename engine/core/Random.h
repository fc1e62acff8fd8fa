#pragma once
// Seedable random source. Float ranges include both ends; integer ranges exclude the top.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

class Random {
 public:
  explicit Random(std::uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(std::uint32_t seed) { gen_.seed(seed); }

  // Uniform in [0, 1], both ends included.
  float value();
  // Uniform in [min, max], both ends included.
  float Range(float min, float max);
  // Uniform in [min, max); returns min when max <= min.
  int Range(int min, int max);
  Vector2 insideUnitCircle();
  // Point on the unit circle.
  Vector2 onUnitCircle();

  // The process-wide source the game draws from (seeded by --seed).
  static Random& Global();

 private:
  std::mt19937 gen_;
};

}  // namespace engine
