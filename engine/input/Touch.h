#pragma once
// One finger on the screen, as the platform reports it for the current frame.
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began = 0, Moved = 1, Stationary = 2, Ended = 3, Canceled = 4 };

struct Touch {
  int fingerId = 0;
  Vector2 position;       // screen pixels, origin at the bottom left
  Vector2 deltaPosition;  // movement since the previous frame (zero in the frame it began)
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
