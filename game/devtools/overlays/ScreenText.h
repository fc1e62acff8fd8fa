#pragma once
// Text placed in screen pixels: a label the overlay owns, moved each frame to where the main
// camera shows the rectangle (x, y from the top-left corner, in pixels), with a font measured
// in pixels, upper-left aligned.
#include "engine/core/Math.h"

namespace engine {
class TextLabel;
class Transform;
}  // namespace engine

namespace devtools {

// A child object of `owner` with a label drawn above the game (nothing wraps it).
engine::TextLabel& MakeScreenLabel(engine::Transform& owner, const char* name, engine::Color color);
// False (the label left where it was) without a main camera.
bool PlaceOnScreen(engine::TextLabel& label, engine::Rect pixels, float fontPixels);

}  // namespace devtools
