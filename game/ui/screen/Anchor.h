#pragma once
// The screen edge or corner that a world-space interface object follows, and that point on
// the 10.8 x 19.2 design screen (its root).
#include "engine/core/Math.h"

namespace Morvix {

enum class Anchor : int {
  None = 0,
  Center = 1,
  Bottom = 2,
  BottomLeft = 3,
  BottomRight = 4,
  Top = 5,
  TopLeft = 6,
  TopRight = 7,
  Left = 8,
  Right = 9,
};

engine::Vector2 AnchorRoot(Anchor anchor);
bool FollowsTop(Anchor anchor);
bool FollowsBottom(Anchor anchor);
bool FollowsLeft(Anchor anchor);
bool FollowsRight(Anchor anchor);

}  // namespace Morvix
