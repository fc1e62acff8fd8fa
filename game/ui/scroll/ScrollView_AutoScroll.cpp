/*
 * Accumulates time in `t` and, past the delay with the button up, moves the view port by direction
 * times `s` each frame, letting the scroll view limit the new position.
 */
#include "game/ui/scroll/ScrollView_AutoScroll.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/ui/scroll/ScrScrollView.h"

namespace scr {

void ScrollView_AutoScroll::Awake() { scrollView = GetComponent<ScrollView>(); }

void ScrollView_AutoScroll::LateUpdate() {
  const float dt = engine::Time::deltaTime();
  if (engine::Input::GetMouseButtonDown(0)) t = s = 0;
  if (!engine::Input::GetMouseButton(0) && t > timeDelay) {
    engine::Transform& port = scrollView->viewPort->transform();
    port.SetLocalPosition(scrollView->GetPositionInBound(port.localPosition() + scrollView->GetDirection() * (s * dt)));
    // Tested before adding, so `s` can pass `speed` by up to one `dt`.
    if (s < speed) s += dt;
  } else {
    t += dt;
  }
}

}  // namespace scr
