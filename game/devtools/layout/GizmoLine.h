#pragma once
// The lines the layout tools draw: a thin world-space line renderer on the tool's object.
#include <span>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class LineRenderer;
}  // namespace engine

namespace devtools {

engine::LineRenderer& AddGizmoLine(engine::GameObject& object);
void SetGizmoLine(engine::LineRenderer& line, std::span<const engine::Vector3> points, engine::Color color);

}  // namespace devtools
