/*
 * Evaluates a colour ramp whose keys must stand in rising time order, holding the end colours
 * outside them.
 */
#include "engine/render/ParticleSettings.h"

namespace engine {

Color Gradient::Evaluate(float t) const {
  if (keys.empty()) return Color::white();
  if (t <= keys.front().first) return keys.front().second;
  for (std::size_t i = 1; i < keys.size(); ++i) {
    if (t <= keys[i].first) {
      const auto& [t0, c0] = keys[i - 1];
      const auto& [t1, c1] = keys[i];
      // With keys at 0.2 and 0.6, t = 0.3 blends a quarter of the way.
      return Color::Lerp(c0, c1, t1 > t0 ? (t - t0) / (t1 - t0) : 1.f);
    }
  }
  return keys.back().second;
}

}  // namespace engine
