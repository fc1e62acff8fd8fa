#pragma once
// A strip of quads along points, for line and trail renderers: the width and colour run
// from the first point's values to the last's, the picture's v goes across the strip.
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class DrawList;

struct PolylineStyle {
  float startWidth = 1, endWidth = 1;
  Color startColor = Color::white(), endColor = Color::white();
};

// Adds the strip to the item begun last.
void AddPolyline(DrawList& list, const std::vector<Vector2>& points, const PolylineStyle& style);

}  // namespace engine
