#pragma once
// Where a renderer may draw, given the sprite masks: the whole view, the inside of the
// masks or everything outside them, as disjoint rectangles (so nothing is drawn twice).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

std::vector<Rect> VisibleRegions(MaskInteraction interaction, const std::vector<Rect>& masks, Rect view);

// `from` without `hole`: up to four rectangles.
std::vector<Rect> Subtract(Rect from, Rect hole);
// The overlap of two rectangles; empty (zero size) when they do not meet.
Rect Intersect(Rect a, Rect b);

}  // namespace engine
