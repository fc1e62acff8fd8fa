#pragma once
// The paging row of the ship sale and trial sale packs: one page per offer side by side a
// screen width apart in a pager, a dot per page with a marker on the page shown, and the
// previous and next buttons shown where there is a page to go to.
//
//   carousel.Layout(n, [&](engine::GameObject& page, int i) { DrawPage(page, i); });
//   carousel.JumpTo(carousel.indexIndicator);
#include <functional>

#include "engine/core/Component.h"

class ScrollViewFixed;

struct PackCarousel {
  static constexpr float kDotStep = 0.5f;

  engine::Ref<engine::GameObject> btnNext, btnPrev;
  engine::Ref<ScrollViewFixed> scrollViewHorizontal;
  engine::Ref<engine::Transform> parentPacks, parentIndicators;  // the template holds a page and a dot per offer
  engine::Ref<engine::GameObject> indicatorSelected;
  int count = 0;
  int indexIndicator = -1;  // the page shown; -1 before the first layout

  // Places and shows the first n pages and dots (drawing each page), hides the others.
  void Layout(int n, const std::function<void(engine::GameObject& page, int index)>& draw);
  // Goes to the page at once (no glide); the pager then reports swipes to `OnChangeScreen`.
  void JumpTo(int index);
  void OnChangeScreen(int index);
  // One page on or back, nothing at the ends.
  void Step(int by);
};
