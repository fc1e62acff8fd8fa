/*
 * Start finds the parent and the line, then lays the first point; Update compares the parent's
 * position with `lastPosition` and extends the line. The object needs a parent and a line renderer
 * of its own.
 */
#include "game/ui/effects/TrailRenderer_Local.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"

void TrailRenderer_Local::Start() {
  objToFollow = transform().parent();
  myLine = GetComponent<engine::LineRenderer>();
  myLine->SetUseWorldSpace(false);
  ResetTrail();
}

void TrailRenderer_Local::Update() {
  const engine::Vector3 followed = objToFollow->localPosition();
  // Small moves add up, since `lastPosition` changes only when a point is added; a long move still
  // adds one point.
  if (engine::Vector3::Distance(followed, lastPosition) > distIncrement) AddPoint(followed);
}

void TrailRenderer_Local::ResetTrail() {
  myLine->SetPositionCount(0);
  AddPoint(objToFollow->localPosition());
}

void TrailRenderer_Local::AddPoint(engine::Vector3 point) {
  std::vector<engine::Vector3> points;
  for (int i = 0; i < myLine->positionCount(); ++i) points.push_back(myLine->GetPosition(i));
  points.push_back(point);
  lastPosition = point;
  // With 11 points and a limit of 10, the oldest one is dropped from the front; the limit must not
  // be negative.
  if (limitTrailLength && static_cast<std::int32_t>(points.size()) > maxPositions)
    points.erase(points.begin(), points.end() - maxPositions);
  myLine->SetPositionCount(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) myLine->SetPosition(static_cast<int>(i), points[i]);
}
