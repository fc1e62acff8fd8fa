#pragma once
// A path sampled into evenly spaced points and read back by distance travelled along it; past
// the end it loops, turns back or stops. Stopped at its end, it calls the end callback each
// time it hands out the end point.
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace Qel::Paths {
class Path;
}

enum class EndOfPathInstruction { Loop, Reverse, Stop };

class SampledPath {
 public:
  SampledPath() = default;
  explicit SampledPath(std::vector<engine::Vector2> points);
  // A drawn path sampled every `spacing` units; a path too short to sample keeps its own
  // points.
  static SampledPath Of(const Qel::Paths::Path& drawn, float spacing);

  bool empty() const { return points_.empty(); }
  float length() const { return distances_.empty() ? 0 : distances_.back(); }
  engine::Vector2 GetPointAtDistance(float distance, EndOfPathInstruction end) const;
  void SetEndCallback(std::function<void()> onEnd) { onEnd_ = std::move(onEnd); }

 private:
  std::vector<engine::Vector2> points_;
  std::vector<float> distances_;  // along the path to each point
  std::function<void()> onEnd_;
};
