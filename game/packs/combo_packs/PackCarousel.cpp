/*
 * Lays out a row of pages with their dots and keeps the pager, marker and buttons in step with the
 * page shown. Layout comes first: it sets the count that Step and the buttons depend on and gives
 * the pager its page distance. Jumps, button steps and swipes all end in OnChangeScreen, which
 * records the index.
 */
#include "game/packs/combo_packs/PackCarousel.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Show.h"
#include "engine/render/Camera.h"
#include "game/daily/common/DailyCells.h"
#include "game/ui/scroll/ScrollViewFixed.h"

namespace {

// The page distance: the screen's width.
float ScreenWidth() {
  const engine::Camera* camera = engine::Camera::main();
  // Twice the orthographic size is the view's height, and the aspect turns it into the width: size
  // 5 at aspect 0.5 gives 5.
  return camera ? 2 * camera->orthographicSize() * camera->aspect() : 10.8f;
}

}  // namespace

void PackCarousel::Layout(int n, const std::function<void(engine::GameObject& page, int index)>& draw) {
  count = n;
  engine::Show(btnPrev, false);
  engine::Show(btnNext, n > 1);
  if (parentIndicators)
    for (int i = 0; i < parentIndicators->childCount(); ++i) {
      engine::GameObject& dot = parentIndicators->GetChild(i)->gameObject();
      // The marker may be a child beside the dots; it is skipped so that it is neither moved nor
      // hidden as one.
      if (indicatorSelected && &dot == indicatorSelected.get()) continue;
      // Centres the row on 0: three dots land at -0.5, 0 and 0.5. The 0.25 is half of kDotStep, so
      // the two must change together.
      dot.transform().SetLocalPosition({static_cast<float>(1 - n) * 0.25f + kDotStep * static_cast<float>(i), 0, 0});
      dot.SetActive(i < n);
    }
  const float distance = ScreenWidth();
  if (parentPacks)
    for (int i = 0; i < parentPacks->childCount(); ++i) {
      engine::GameObject& page = parentPacks->GetChild(i)->gameObject();
      page.transform().SetLocalPosition({distance * static_cast<float>(i), 0, 0});
      page.SetActive(i < n);
      if (i < n) draw(page, i);
    }
  if (scrollViewHorizontal) {
    scrollViewHorizontal->indexMaxScreens = std::max(n - 1, 0);
    scrollViewHorizontal->twoObjectsDistance = distance;
  }
}

void PackCarousel::JumpTo(int index) {
  if (scrollViewHorizontal) {
    // Taken off during the jump so that a report from the pager cannot run OnChangeScreen as well
    // as the call below, which also serves a carousel without a pager.
    scrollViewHorizontal->onChangedScreen = nullptr;
    scrollViewHorizontal->SetToScreen(std::max(index, 0), false);
    // Holds a plain `this`, so the carousel must stay at its address for as long as the pager can
    // call back.
    scrollViewHorizontal->onChangedScreen = [this](int page) { OnChangeScreen(page); };
  }
  OnChangeScreen(std::max(index, 0));
}

void PackCarousel::OnChangeScreen(int index) {
  indexIndicator = index;
  // A page coming into view plays its "Focus" trigger, where it has an animator.
  if (parentPacks && index >= 0 && index < parentPacks->childCount())
    if (auto* animator = parentPacks->GetChild(index)->gameObject().GetComponent<engine::anim::Animator>())
      animator->SetTrigger("Focus");
  if (indicatorSelected && parentIndicators && index < parentIndicators->childCount()) {
    const engine::Vector3 at = parentIndicators->GetChild(index)->localPosition();
    indicatorSelected->transform().SetLocalPosition({at.x, at.y, at.z - 0.1f});
  }
  engine::Show(btnNext, index < count - 1);
  engine::Show(btnPrev, index > 0);
}

void PackCarousel::Step(int by) {
  const int index = indexIndicator + by;
  if (index < 0 || index >= count) return;
  JumpTo(index);
}
