#pragma once
// How a popup or a cover keeps its touches to itself: a touch box on the board's touch layer
// that takes every tap inside it, so nothing of the board beneath reacts while it is shown, and
// the full-screen dim that does so for a popup and shows the board beneath as set aside.
//
//   BoardParts::ModalDim(popup, kPopupOrder, kTouch);                 // behind the popup's panel
//   BoardParts::TouchBlocker(cover, {10.8f, 19.2f}, kTouch);          // a cover with its own picture
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace BoardParts {

// `cover` takes every tap inside `size` around it on the touch layer `layer`. A tap reaches the
// box drawn in front, so `cover` (or an object above it) must draw a picture in front of what
// it blocks: its own dark cover, a panel, or a dim.
void TouchBlocker(engine::GameObject& cover, engine::Vector2 size, int layer);

// A dim over the whole screen, made as the child kModalDim of `popup` and drawn just behind the
// popup's panel at `panelOrder`: the board under the popup reads as set aside, and a tap off the
// popup stays on the dim (a TouchBlocker on `layer`) instead of reaching the board.
inline constexpr const char* kModalDim = "Dim";
engine::GameObject& ModalDim(engine::GameObject& popup, int panelOrder, int layer);

}  // namespace BoardParts
