#pragma once
// Seedable random sources. Float ranges include both ends; integer ranges exclude the top.
// Random draws from a Mersenne Twister, as the game's draws always have; QuickRandom, for a
// stream that is seeded anew very often (each play of a particle system), keeps 16 bytes and
// is seeded in a few steps rather than the twister's 5,000-byte state.
#include <cstdint>
#include <random>

#include "engine/core/Math.h"

namespace engine {

// A permuted congruential generator (PCG32, XSH RR): 32 random bits a call.
class Pcg32 {
 public:
  using result_type = std::uint32_t;
  explicit Pcg32(std::uint32_t value = 5489u) { seed(value); }
  void seed(std::uint32_t value) {
    state_ = 0;
    (*this)();
    state_ += value;
    (*this)();
  }
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return 0xffffffffu; }
  result_type operator()() {
    const std::uint64_t old = state_;
    state_ = old * kMultiplier + kIncrement;
    const auto xorShifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorShifted >> rotation) | (xorShifted << ((32u - rotation) & 31u));
  }

 private:
  static constexpr std::uint64_t kMultiplier = 6364136223846793005ull, kIncrement = 1442695040888963407ull;
  std::uint64_t state_ = 0;
};

template <class Engine>
class RandomDraws {
 public:
  explicit RandomDraws(std::uint32_t seed = 5489u) : gen_(seed) {}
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

 private:
  Engine gen_;
};

class Random : public RandomDraws<std::mt19937> {
 public:
  using RandomDraws::RandomDraws;
  // The process-wide source the game draws from (seeded by --seed).
  static Random& Global();
};

class QuickRandom : public RandomDraws<Pcg32> {
 public:
  using RandomDraws::RandomDraws;
};

}  // namespace engine
