#pragma once
// The path of something fired at `angle` (degrees from +x, counter-clockwise) from `start`
// that bounces off the field's walls (x = +-5.4, y = +-9.6): the start, then each wall point,
// at most `maxReflexCount` of them. A side wall is tried first (the one ahead by the
// direction's x); when the line meets it beyond the top or bottom, the top or bottom wall
// ahead is taken instead. Each bounce mirrors the direction off its wall.
#include <vector>

#include "engine/core/Math.h"

std::vector<engine::Vector3> WallBouncePath(engine::Vector3 start, float angle, int maxReflexCount);
