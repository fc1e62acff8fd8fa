#pragma once
// Previews points sampled along the path of the PathCreator on the same object, for the
// editor's scene view: with `showGizmos` on, each drawing pass samples the path anew into
// `points`, and a marker of `radius` in `color` goes at each point but the last. This
// build has no scene view, so only the sampling is here.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class PathPlacer : public engine::Component {
 public:
  float resolution = 1;
  bool showGizmos = false;
  engine::Color color = engine::Color::white();
  std::vector<engine::Vector2> points;
  float radius = 0.1f;

  // The scene view's drawing pass.
  void OnDrawGizmos();
};
