/*
 * Turns an engine's raw 32-bit draws into floats, integers and points, the points being built from
 * float ranges.
 */
#include "engine/core/Random.h"

namespace engine {

template <class Engine>
float RandomDraws<Engine>::value() {
  // The largest draw and the divisor both round to 2^32 as floats, so 1 can come out.
  return static_cast<float>(gen_()) / static_cast<float>(Engine::max());
}

template <class Engine>
float RandomDraws<Engine>::Range(float min, float max) {
  return min + (max - min) * value();
}

template <class Engine>
int RandomDraws<Engine>::Range(int min, int max) {
  if (max <= min) return min;
  // Multiply-shift keeps the result the same on every standard library.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  // For Range(3, 6) the span is 3, and a draw of 0x80000000 gives 3 + 1 = 4.
  return static_cast<int>(min + static_cast<std::int64_t>((gen_() * span) >> 32));
}

template <class Engine>
Vector2 RandomDraws<Engine>::insideUnitCircle() {
  // Rejecting points outside the circle keeps the spread even, but the number of draws varies.
  for (;;) {
    Vector2 p{Range(-1.f, 1.f), Range(-1.f, 1.f)};
    if (p.sqrMagnitude() <= 1.f) return p;
  }
}

template <class Engine>
Vector2 RandomDraws<Engine>::onUnitCircle() {
  float angle = Range(0.f, 2 * kPi);
  return {std::cos(angle), std::sin(angle)};
}

template class RandomDraws<std::mt19937>;
template class RandomDraws<Pcg32>;

Random& Random::Global() {
  static Random instance;
  return instance;
}

}  // namespace engine
