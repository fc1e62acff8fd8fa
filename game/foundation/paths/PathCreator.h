#pragma once
// The scene component that owns one flight path and moves it along with itself. The
// colours and sizes are the editor's display settings for the path's handles.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "game/foundation/paths/QelPath.h"

class PathCreator : public engine::Component {
 public:
  int idPath = 0;
  Qel::Paths::Path path{engine::Vector2{}};
  // The component's position when the path was last moved.
  engine::Vector2 center;

  engine::Color anchorCol = engine::Color::red();
  engine::Color controlCol = engine::Color::white();
  engine::Color segmentCol = engine::Color::green();
  engine::Color selectedSegmentCol = engine::Color::yellow();
  float anchorDiameter = 0.1f;
  float controlDiameter = 0.075f;
  bool displayControlPoints = true;

  // A new one-segment path around the component's position.
  void CreatePath();
  // Moves the path by as much as the component moved since the last call.
  void UpdatePoints();
  void FlipX() { path.FlipX(); }
  void FlipY() { path.FlipY(); }
  std::vector<engine::Vector2> GetListSpacedPoints(float spacing, float resolution) const {
    return path.GetListSpacedPoints(spacing, resolution);
  }
  std::vector<engine::Vector2> GetListRacingPoints(float resolution) const {
    return path.GetListRacingPoints(resolution);
  }
};
