#pragma once
// A float value over time, given by keys joined linearly or held until the next key.
#include <vector>

namespace engine::anim {

struct Keyframe {
  float time = 0;
  float value = 0;
};

enum class CurveInterpolation { Linear, Constant };

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in time order; an empty curve evaluates to 0.
  AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
      : keys_(std::move(keys)), interpolation_(interpolation) {}

  // The value at `time`; before the first key and after the last the end values hold.
  float Evaluate(float time) const;

  const std::vector<Keyframe>& keys() const { return keys_; }
  CurveInterpolation interpolation() const { return interpolation_; }

 private:
  std::vector<Keyframe> keys_;
  CurveInterpolation interpolation_ = CurveInterpolation::Linear;
};

}  // namespace engine::anim
