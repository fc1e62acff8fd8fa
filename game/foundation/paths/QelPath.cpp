/*
 * Edits and samples a point list in which every third entry is an anchor. Splitting and deleting
 * work on three points at a time, closing and opening on two, so that pattern holds. Sampling goes
 * from CalculatePoints or CalculatePointsTypeRacing through ForEachSample, which takes its step
 * count from Divisions. Neighbour indices are tested with Reaches before At uses them, because At
 * wraps around even on an open path.
 */
#include "game/foundation/paths/QelPath.h"

#include <cmath>

#include "game/foundation/paths/QelBezier.h"

namespace Qel::Paths {

using engine::Vector2;

namespace {

// How many parameter steps walk a segment finely enough for `resolution`.
int Divisions(const std::array<Vector2, 4>& p, float resolution) {
  const float net = Vector2::Distance(p[0], p[1]) + Vector2::Distance(p[1], p[2]) + Vector2::Distance(p[2], p[3]);
  // The chord plus half the control polygon stands for the length. A straight segment of length 3
  // with its controls in order along it gives 3 + 1.5 = 4.5, so 45 steps at resolution 1.
  const float estimate = Vector2::Distance(p[0], p[3]) + net / 2;
  const float divisions = std::ceil(estimate * resolution * 10);
  // At least one step, so that a resolution of 0 or below still ends; capped so the count fits.
  return divisions >= 1 ? static_cast<int>(std::fmin(divisions, 1e6f)) : 1;
}

}  // namespace

Path::Path(Vector2 centre)
    : points{centre + Vector2{-1, 0}, centre + Vector2{-0.5f, 0.5f}, centre + Vector2{0.5f, -0.5f},
             centre + Vector2{1, 0}} {}

void Path::SetIsClosed(bool value) {
  if (value == isClosed) return;
  isClosed = value;
  const int n = NumPoints();
  if (isClosed) {
    // The closing segment's two controls mirror the existing ones across the last and first
    // anchor, so both joins stay smooth.
    points.push_back(points[n - 1] * 2 - points[n - 2]);
    points.push_back(points[0] * 2 - points[1]);
    if (autoSetControlPoints) {
      AutoSetAnchorControlPoints(0);
      AutoSetAnchorControlPoints(NumPoints() - 3);
    }
  } else {
    points.resize(points.size() - 2);
    if (autoSetControlPoints) AutoSetStartAndEndControls();
  }
}

void Path::SetAutoSetControlPoints(bool value) {
  if (value == autoSetControlPoints) return;
  autoSetControlPoints = value;
  if (autoSetControlPoints) AutoSetAllControlPoints();
}

void Path::AddSegment(Vector2 anchorPos) {
  const int n = NumPoints();
  points.push_back(points[n - 1] * 2 - points[n - 2]);
  points.push_back((points.back() + anchorPos) * 0.5f);
  points.push_back(anchorPos);
  if (autoSetControlPoints) AutoSetAllAffectedControlPoints(NumPoints() - 1);
}

void Path::SplitSegment(Vector2 anchorPos, int segmentIndex) {
  // The new trio goes in front of the segment's second control. For segment 1, at is 5 and the new
  // anchor lands on 6, again a multiple of 3; the AutoSet call below replaces the two zero
  // placeholders.
  const int at = segmentIndex * 3 + 2;
  if (segmentIndex < 0 || at > NumPoints()) return;
  points.insert(points.begin() + at, {Vector2{}, anchorPos, Vector2{}});
  if (autoSetControlPoints) AutoSetAllAffectedControlPoints(at + 1);
  else AutoSetAnchorControlPoints(at + 1);
}

void Path::DeleteSegment(int anchorIndex) {
  if (!(NumSegments() > 2 || (!isClosed && NumSegments() > 1))) return;
  const int n = NumPoints();
  int first = anchorIndex - 1;
  if (anchorIndex == 0) {
    // On a closed path the last point is the control leading into point 0. Anchor 3 is about to
    // become point 0, so its own incoming control, at 2, is saved there before the erase.
    if (isClosed) points[n - 1] = points[2];
    first = 0;
  } else if (anchorIndex == n - 1 && !isClosed) {
    // No control follows the last anchor of an open path, so with 7 points 4, 5 and 6 go. An inner
    // anchor goes with the control on each side: 2, 3 and 4 for anchor 3.
    first = anchorIndex - 2;
  }
  if (first < 0 || first + 3 > n) return;  // not an anchor of this path
  points.erase(points.begin() + first, points.begin() + first + 3);
}

std::array<Vector2, 4> Path::GetPointsInSegment(int i) const {
  return {points[3 * i], points[3 * i + 1], points[3 * i + 2], points[LoopIndex(3 * i + 3)]};
}

void Path::MovePoint(int i, Vector2 pos) {
  if (i < 0 || i >= NumPoints()) return;
  const bool anchor = i % 3 == 0;
  if (!anchor && autoSetControlPoints) return;
  const Vector2 delta = pos - points[i];
  points[i] = pos;
  if (autoSetControlPoints) {
    AutoSetAllAffectedControlPoints(i);
    return;
  }
  if (anchor) {
    // Both controls shift with their anchor, which keeps the tangent there unchanged.
    if (Reaches(i + 1)) At(i + 1) += delta;
    if (Reaches(i - 1)) At(i - 1) += delta;
    return;
  }
  // A control point: its twin across the anchor keeps its distance and lines up with it.
  const bool nextIsAnchor = (i + 1) % 3 == 0;
  const int anchorIndex = nextIsAnchor ? i + 1 : i - 1;
  const int opposite = nextIsAnchor ? i + 2 : i - 2;
  if (!Reaches(opposite)) return;
  const Vector2 pivot = At(anchorIndex);
  const float distance = (pivot - At(opposite)).magnitude();
  At(opposite) = pivot + (pivot - pos).normalized() * distance;
}

void Path::UpdatePoints(Vector2 delta) {
  for (Vector2& point : points) point += delta;
}

void Path::FlipX() {
  for (Vector2& point : points) point.x = -point.x;
}

void Path::FlipY() {
  for (Vector2& point : points) point.y = -point.y;
}

// Every sample of every segment in order, `Divisions` per segment, t stepping past 1 once.
template <class Visit>
void Path::ForEachSample(float resolution, Visit&& visit) const {
  for (int s = 0; s < NumSegments(); ++s) {
    const std::array<Vector2, 4> p = GetPointsInSegment(s);
    const int divisions = Divisions(p, resolution);
    float t = 0;
    while (t <= 1) {
      // Raised before the visit, so a segment's start is not visited and callers add points[0]
      // themselves. With 4 divisions the samples are 0.25, 0.5, 0.75, 1 and 1.25, the last clamped
      // to the segment's end.
      t += 1.f / static_cast<float>(divisions);
      visit(Bezier::EvaluateCubic(p[0], p[1], p[2], p[3], t));
    }
  }
}

std::vector<Vector2> Path::CalculatePoints(float spacing, float resolution) const {
  std::vector<Vector2> result{points[0]};
  if (spacing > 0) {
    Vector2 previous = points[0];
    float run = 0;
    ForEachSample(resolution, [&](Vector2 q) {
      run += Vector2::Distance(previous, q);
      // One step can hold several points. With spacing 1 and a run of 2.5, points go in 1.5 and
      // 0.5 back from q, and the remaining 0.5 counts towards the next.
      while (run >= spacing) {
        const float over = run - spacing;
        const Vector2 e = q + (previous - q).normalized() * over;
        result.push_back(e);
        run = over;
        previous = e;
      }
      previous = q;
    });
  }
  if (NumPoints() >= 2) result.push_back(points.back());
  return result;
}

std::vector<Vector2> Path::CalculatePointsTypeRacing(float resolution) const {
  std::vector<Vector2> result{points[0]};
  ForEachSample(resolution, [&](Vector2 q) { result.push_back(q); });
  if (NumPoints() >= 2) result.push_back(points.back());
  return result;
}

std::vector<Vector2> Path::CalculateEvenlySpacedPoints(float spacing, float resolution) const {
  std::vector<Vector2> result = CalculatePoints(spacing, resolution);
  if (!isClosed) result.push_back(result.back());
  return result;
}

std::vector<Vector2> Path::CalculateEvenlySpacedPoints(float resolution) const {
  std::vector<Vector2> result = CalculatePointsTypeRacing(resolution);
  if (!isClosed) result.push_back(result.back());
  return result;
}

void Path::AutoSetAnchorControlPoints(int anchorIndex) {
  const Vector2 anchorPos = points[anchorIndex];
  Vector2 dir;
  float neighbourDistances[2] = {0, 0};
  if (Reaches(anchorIndex - 3)) {
    const Vector2 offset = At(anchorIndex - 3) - anchorPos;
    dir += offset.normalized();
    neighbourDistances[0] = offset.magnitude();
  }
  if (Reaches(anchorIndex + 3)) {
    const Vector2 offset = At(anchorIndex + 3) - anchorPos;
    // Subtracting makes dir point from the next anchor towards the previous one, and the negative
    // distance puts the second control on the next anchor's side. For anchors at x = 0, 4 and 10,
    // the middle one gets dir -1, distances 4 and -6, and controls at 2 and 7.
    dir -= offset.normalized();
    neighbourDistances[1] = -offset.magnitude();
  }
  dir = dir.normalized();
  for (int side = 0; side < 2; ++side) {
    const int control = anchorIndex + side * 2 - 1;
    if (Reaches(control)) At(control) = anchorPos + dir * neighbourDistances[side] * 0.5f;
  }
}

void Path::AutoSetStartAndEndControls() {
  if (isClosed) return;
  const int n = NumPoints();
  // Each end control goes halfway between its anchor and the segment's other control, so the
  // anchor passes that set the other one have to run first.
  points[1] = (points[0] + points[2]) * 0.5f;
  points[n - 2] = (points[n - 1] + points[n - 3]) * 0.5f;
}

void Path::AutoSetAllControlPoints() {
  for (int i = 0; i < NumPoints(); i += 3) AutoSetAnchorControlPoints(i);
  AutoSetStartAndEndControls();
}

void Path::AutoSetAllAffectedControlPoints(int updatedAnchorIndex) {
  // An anchor's controls depend on the anchors three entries to either side, so a changed anchor
  // affects itself and both neighbours.
  for (int i = updatedAnchorIndex - 3; i <= updatedAnchorIndex + 3; i += 3)
    if (Reaches(i)) AutoSetAnchorControlPoints(LoopIndex(i));
  AutoSetStartAndEndControls();
}

}  // namespace Qel::Paths
