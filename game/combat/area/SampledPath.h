#pragma once
// A path sampled into evenly spaced points and read back by distance travelled along it; past
// the end it loops, turns back or stops.
#include <vector>

#include "engine/core/Math.h"

enum class EndOfPathInstruction { Loop, Reverse, Stop };

class SampledPath {
 public:
  SampledPath() = default;
  explicit SampledPath(std::vector<engine::Vector2> points);

  bool empty() const { return points_.empty(); }
  float length() const { return distances_.empty() ? 0 : distances_.back(); }
  engine::Vector2 GetPointAtDistance(float distance, EndOfPathInstruction end) const;

 private:
  std::vector<engine::Vector2> points_;
  std::vector<float> distances_;  // along the path to each point
};
