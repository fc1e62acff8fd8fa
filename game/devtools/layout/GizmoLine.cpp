/*
 * Sets up and refills the line renderer that the layout tools draw with.
 */
#include "game/devtools/layout/GizmoLine.h"

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"

namespace devtools {

engine::LineRenderer& AddGizmoLine(engine::GameObject& object) {
  auto& line = object.AddComponent<engine::LineRenderer>();
  // The points are given in world coordinates, so the object's own transform must not be applied
  // to them again.
  line.SetUseWorldSpace(true);
  line.SetStartWidth(0.05f);
  line.SetEndWidth(0.05f);
  return line;
}

void SetGizmoLine(engine::LineRenderer& line, std::span<const engine::Vector3> points, engine::Color color) {
  line.SetStartColor(color);
  line.SetEndColor(color);
  // The count is set before the positions so that each index exists; an empty span leaves a line
  // with no points.
  line.SetPositionCount(static_cast<int>(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) line.SetPosition(static_cast<int>(i), points[i]);
}

}  // namespace devtools
