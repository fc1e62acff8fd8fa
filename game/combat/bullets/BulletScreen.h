#pragma once
// The visible play field as the bullets and guns test it.
#include <algorithm>
#include <array>

#include "engine/core/Math.h"

namespace BulletScreen {

// The main camera's orthographic half-height; the design value 9.6 without a camera.
// Inside a physics step the camera is looked up and its size read once per step, since every
// flying bullet asks; outside one, on every call.
float CameraHalfHeight();
// The y of the bottom edge of what the main camera shows, from a top edge at 9.6.
float LowestVisibleY();

// A border a bullet or gun tests itself against: left x, right x, bottom y, top y.
using Border = std::array<float, 4>;

// Lowers the border's bottom to `belowScreen` under the lowest visible y; never raises it.
inline void FollowScreenBottom(Border& border, float belowScreen) {
  border[2] = std::min(border[2], LowestVisibleY() - belowScreen);
}

inline bool IsOutside(const Border& border, engine::Vector3 at) {
  return at.y > border[3] || at.y < border[2] || at.x < border[0] || at.x > border[1];
}

}  // namespace BulletScreen
