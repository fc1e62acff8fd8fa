/*
 * Records where a moving object has been and draws that path as one strip. LateUpdate drops and
 * adds points stamped with the world clock, and Draw only reads them, so the streak ages only when
 * LateUpdate runs.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/LineRenderer.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return points_[static_cast<std::size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
  const double now = world().time().time();
  std::erase_if(points_, [&](const Point& p) { return now - p.born >= time_; });
  if (!emitting_) return;
  Vector3 here = transform().position();
  // Measured from the last stored point, not the last frame, so slow movement adds up: at 0.04 a
  // frame and a minimum of 0.1, the third frame adds a point.
  if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance_)
    points_.push_back({here, now});
}

void TrailRenderer::Draw(DrawList& list) const {
  if (points_.empty() || widthMultiplier_ <= 0) return;
  std::vector<Vector2> line;
  line.reserve(points_.size() + 1);
  // Drawn from the object back to the oldest point.
  line.push_back(transform().position());
  for (auto it = points_.rbegin(); it != points_.rend(); ++it)
    if (Vector2(it->position) != line.back()) line.push_back(it->position);
  if (line.size() < 2) return;
  DrawStrip(list, *this, drawMaterial(), line, style_, widthMultiplier_);
}

}  // namespace engine
