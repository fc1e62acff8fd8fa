#pragma once
// How a popup or a cover keeps its touches to itself: a touch box on the board's touch layer
// that takes every tap inside it, so nothing of the board beneath reacts while it is shown, and
// the full-screen dim that does so for a popup and shows the board beneath as set aside.
//
//   BoardParts::ModalDim(popup, kPopupOrder, kTouch);                 // behind the popup's panel
//   BoardParts::TouchBlocker(cover, {10.8f, 19.2f}, kTouch);          // a cover with its own picture
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/render/SortingBand.h"

namespace BoardParts {

// `cover` takes every tap inside `size` around it on the touch layer `layer`. A tap reaches the
// box drawn in front, so `cover` (or an object above it) must draw a picture in front of what
// it blocks: its own dark cover, a panel, or a dim.
void TouchBlocker(engine::GameObject& cover, engine::Vector2 size, int layer);

// A dim over the whole screen, made as the child kModalDim of `popup` and drawn just behind the
// popup's panel at `panelOrder`: the board under the popup reads as set aside, and a tap off the
// popup stays on the dim (a TouchBlocker on `layer`) instead of reaching the board. The menu and
// currency bars lie under it too (DimOverBars).
inline constexpr const char* kModalDim = "Dim";
engine::GameObject& ModalDim(engine::GameObject& popup, int panelOrder, int layer);

// The dim's part in keeping the bars out of reach: the bars draw over every single board, so a
// popup in its board's band would leave them in front of its dim, bright and taking taps. On a
// child of a full-screen cover made on the board (a loading cover) it does the same for the
// cover. While the popup shows on a single board, that board draws over the bars (BoardBands::OverBars),
// with all it shows in the same order as before; the board's band comes back once the last of
// its popups with a dim closes. A board of any other mode is left as it is.
class DimOverBars : public engine::Component {
 public:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::SortingBand> lifted_;  // the board's band, while this dim holds it over the bars
  int kept_ = 0;                             // its base before
};

}  // namespace BoardParts
