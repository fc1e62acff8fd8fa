#pragma once
// A text written for one line in a place one line high (a clock, a count, a caption) reads on
// that line: it does not break onto a second line that its place has no room for.
#include <string>
#include <vector>

#include "tests/e2e/layout/SceneLayout_test.h"

namespace layout_e2e {

// The texts shown in front that wrap onto more lines than they were written with and so grow
// taller than their rectangle, each naming `board`, the text and its rectangle.
std::vector<std::string> BrokenLineFaults(const SceneDrawing& scene, const std::string& board);

}  // namespace layout_e2e
