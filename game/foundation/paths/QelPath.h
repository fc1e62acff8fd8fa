#pragma once
// An editable chain of cubic Bezier segments in the plane, drawn in the scene editor for
// flight paths. Anchors sit at 0, 3, 6, ...; between anchors 3k and 3k+3 lie the control
// points 3k+1 and 3k+2. An open path of s segments has 3s + 1 points; a closed one has 3s,
// its last segment running back to point 0. With automatic control points the controls
// follow the anchors and cannot be moved by hand.
#include <array>
#include <vector>

#include "engine/core/Math.h"

namespace Qel::Paths {

class Path {
 public:
  // One segment around `centre`.
  explicit Path(engine::Vector2 centre);

  int NumPoints() const { return static_cast<int>(points.size()); }
  int NumSegments() const { return NumPoints() / 3; }
  engine::Vector2& operator[](int i) { return points[static_cast<std::size_t>(i)]; }
  const engine::Vector2& operator[](int i) const { return points[static_cast<std::size_t>(i)]; }

  bool IsClosed() const { return isClosed; }
  void SetIsClosed(bool value);
  bool AutoSetControlPoints() const { return autoSetControlPoints; }
  // Switching it on recomputes every control point.
  void SetAutoSetControlPoints(bool value);

  void AddSegment(engine::Vector2 anchorPos);
  void SplitSegment(engine::Vector2 anchorPos, int segmentIndex);
  // Only while more than two segments are left, or two on an open path.
  void DeleteSegment(int anchorIndex);
  std::array<engine::Vector2, 4> GetPointsInSegment(int i) const;
  void MovePoint(int i, engine::Vector2 pos);
  void UpdatePoints(engine::Vector2 delta);
  // Mirror about the axis through the origin.
  void FlipX();
  void FlipY();

  // Points every `spacing` units along the curve (`resolution` sets how finely it is
  // walked), from the first point to the last. A spacing that is not above 0 gives no points
  // in between.
  std::vector<engine::Vector2> CalculatePoints(float spacing, float resolution) const;
  // Points at even steps of the curve parameter: their spacing follows the curve's speed.
  std::vector<engine::Vector2> CalculatePointsTypeRacing(float resolution) const;
  // As above; an open path ends with its last point once more.
  std::vector<engine::Vector2> CalculateEvenlySpacedPoints(float spacing, float resolution) const;
  std::vector<engine::Vector2> GetListSpacedPoints(float spacing, float resolution) const {
    return CalculateEvenlySpacedPoints(spacing, resolution);
  }
  std::vector<engine::Vector2> CalculateEvenlySpacedPoints(float resolution) const;
  std::vector<engine::Vector2> GetListRacingPoints(float resolution) const {
    return CalculateEvenlySpacedPoints(resolution);
  }

  std::vector<engine::Vector2> points;

 private:
  template <class Visit>
  void ForEachSample(float resolution, Visit&& visit) const;
  int LoopIndex(int i) const { return (i + NumPoints()) % NumPoints(); }
  // Index `i` refers to a point: inside the list, or anywhere on a closed path.
  bool Reaches(int i) const { return (i >= 0 && i < NumPoints()) || isClosed; }
  engine::Vector2& At(int i) { return points[static_cast<std::size_t>(LoopIndex(i))]; }
  void AutoSetAnchorControlPoints(int anchorIndex);
  void AutoSetStartAndEndControls();
  void AutoSetAllControlPoints();
  void AutoSetAllAffectedControlPoints(int updatedAnchorIndex);

  bool isClosed = false;
  bool autoSetControlPoints = false;
};

}  // namespace Qel::Paths
