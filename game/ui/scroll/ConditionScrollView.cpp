/*
 * Registers a popup check with the scroll view in Awake; without a view on the object it does
 * nothing.
 */
#include "game/ui/scroll/ConditionScrollView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/ui/scroll/ScrScrollView.h"

namespace scr {

bool ConditionScrollView::NoPopupShown() const {
  return std::none_of(allPopup.begin(), allPopup.end(),
                      [](const engine::Ref<engine::GameObject>& popup) { return popup && popup->activeInHierarchy(); });
}

void ConditionScrollView::Awake() {
  ScrollView* view = GetComponent<ScrollView>();
  if (!view) return;
  // The gate holds a Ref and not a plain pointer: once that Ref is empty it returns true and no
  // longer blocks scrolling.
  view->condition.push_back([self = engine::Ref<ConditionScrollView>(this)] { return !self || self->NoPopupShown(); });
}

}  // namespace scr
