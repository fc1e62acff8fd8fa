#pragma once
// The ship's animation states.
#include <cstdint>

enum class StateAnimationPlayer : std::int32_t {
  Idle = 0,
  Right = 1,
  Left = 2,
  Show = 3,
  Hide = 4,
};
