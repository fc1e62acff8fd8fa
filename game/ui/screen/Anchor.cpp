/*
 * Sorts the anchors by the edges they follow and places them on the design screen, one axis at a
 * time. A corner passes two of the tests, while None and Center pass none.
 */
#include "game/ui/screen/Anchor.h"

namespace Morvix {

namespace {

constexpr float kDesignHalfWidth = 5.4f, kDesignHalfHeight = 9.6f;

}  // namespace

bool FollowsTop(Anchor a) { return a == Anchor::Top || a == Anchor::TopLeft || a == Anchor::TopRight; }
bool FollowsBottom(Anchor a) { return a == Anchor::Bottom || a == Anchor::BottomLeft || a == Anchor::BottomRight; }
bool FollowsLeft(Anchor a) { return a == Anchor::Left || a == Anchor::TopLeft || a == Anchor::BottomLeft; }
bool FollowsRight(Anchor a) { return a == Anchor::Right || a == Anchor::TopRight || a == Anchor::BottomRight; }

engine::Vector2 AnchorRoot(Anchor anchor) {
  // TopRight gives (5.4, 9.6), Left gives (-5.4, 0) and Center gives (0, 0).
  const float x = FollowsLeft(anchor) ? -kDesignHalfWidth : (FollowsRight(anchor) ? kDesignHalfWidth : 0.f);
  const float y = FollowsTop(anchor) ? kDesignHalfHeight : (FollowsBottom(anchor) ? -kDesignHalfHeight : 0.f);
  return {x, y};
}

}  // namespace Morvix
