/*
 * Turns a list of points into a table of running distances and looks positions up in it. The
 * constructor fills one distance per point, which the lookup relies on to pair the two lists by
 * index. A lookup first brings the distance into the path's range by the end rule, then searches
 * the table and interpolates between two neighbouring points.
 */
#include "game/foundation/paths/SampledPath.h"

#include <algorithm>
#include <utility>

#include "game/foundation/paths/QelPath.h"

SampledPath::SampledPath(std::vector<engine::Vector2> points) : points_(std::move(points)) {
  // The first entry is 0 and the last is the total length: points (0, 0), (3, 0), (3, 1) give 0,
  // 3, 4.
  float travelled = 0;
  for (std::size_t i = 0; i < points_.size(); ++i) {
    if (i > 0) travelled += engine::Vector2::Distance(points_[i - 1], points_[i]);
    distances_.push_back(travelled);
  }
}

SampledPath SampledPath::Of(const Qel::Paths::Path& drawn, float spacing) {
  std::vector<engine::Vector2> points = drawn.GetListSpacedPoints(spacing, 1);
  return SampledPath(points.empty() ? drawn.points : std::move(points));
}

engine::Vector2 SampledPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
  if (points_.empty()) return {};
  const float total = length();
  // Tested before the zero-length case, so a path of a single point still reports its end under
  // Stop.
  if (end == EndOfPathInstruction::Stop && distance >= total) {
    if (onEnd_) onEnd_();
    return points_.back();
  }
  if (total <= 0) return points_.front();
  switch (end) {
    case EndOfPathInstruction::Loop: distance = engine::Mathf::Repeat(distance, total); break;
    case EndOfPathInstruction::Reverse: distance = engine::Mathf::PingPong(distance, total); break;
    case EndOfPathInstruction::Stop: distance = std::max(distance, 0.f); break;
  }
  // The first entry greater than the distance. As entry 0 is 0 and the distance is no longer
  // negative, the result is past the first entry and i - 1 is valid. With entries 0, 3, 4 a
  // distance of 3.5 finds i = 2 and t = 0.5.
  const auto next = std::upper_bound(distances_.begin(), distances_.end(), distance);
  // Reached when the distance equals the total, as at the turning point of Reverse.
  if (next == distances_.end()) return points_.back();
  const auto i = static_cast<std::size_t>(next - distances_.begin());
  const float span = distances_[i] - distances_[i - 1];
  const float t = span > 0 ? (distance - distances_[i - 1]) / span : 0;
  return engine::Vector2::LerpUnclamped(points_[i - 1], points_[i], t);
}
