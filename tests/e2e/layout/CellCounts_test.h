#pragma once
// A reward cell's count as the player reads it: on the face of the cell's box, not on the frame
// the box's picture draws round it.
#include <string>
#include <vector>

#include "tests/e2e/layout/SceneLayout_test.h"

namespace layout_e2e {

// The cells shown in front whose count's frame runs onto their box's frame or past it, each
// naming `board`, the count and the box's face.
std::vector<std::string> CountOnFrameFaults(const SceneDrawing& scene, const std::string& board);

}  // namespace layout_e2e
