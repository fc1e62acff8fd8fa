#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace engine::anim {

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // First key strictly after `time`: the segment is the one before it.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
  if (next == keys_.begin()) return keys_.front().value;
  if (next == keys_.end()) return keys_.back().value;
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  if (interpolation_ == CurveInterpolation::Constant) return a.value;
  const float t = (time - a.time) / (b.time - a.time);
  return a.value + (b.value - a.value) * t;
}

}  // namespace engine::anim
