#pragma once
// Reward cells as the player reads them: each count on the face of its cell's box, not on the
// frame the box's picture draws round it, and no cell's box over another's.
#include <string>
#include <vector>

#include "tests/e2e/layout/SceneLayout_test.h"

namespace layout_e2e {

// The cells shown in front whose count's frame runs onto their box's frame or past it, each
// naming `board`, the count and the box's face.
std::vector<std::string> CountOnFrameFaults(const SceneDrawing& scene, const std::string& board);
// The pairs of cells shown in front whose boxes run over each other (a long count's widened box
// over its neighbour), each naming `board` and both boxes.
std::vector<std::string> CellOverlapFaults(const SceneDrawing& scene, const std::string& board);

}  // namespace layout_e2e
