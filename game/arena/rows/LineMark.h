#pragma once
// The coloured mark of a text line: the first child of the label, whose material takes the
// colour of the line (green for a good state, red for a short room). Nothing without a child.
#include "engine/core/Math.h"
#include "engine/render/TextLabel.h"

namespace LineMark {

void Tint(engine::TextLabel& line, engine::Color color);

}  // namespace LineMark
