/*
 * Recolours the mark attached to a text label and leaves the label's own colour alone.
 */
#include "game/arena/rows/LineMark.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

namespace LineMark {

void Tint(engine::TextLabel& line, engine::Color color) {
  // Checked first because GetChild(0) needs a child to exist.
  if (line.transform().childCount() == 0) return;
  // A first child without a renderer is left as it is.
  if (auto* mark = line.transform().GetChild(0)->gameObject().GetComponent<engine::Renderer>())
    mark->material().SetColor(color);
}

}  // namespace LineMark
