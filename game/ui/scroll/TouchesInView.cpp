/*
 * Sets the enabled flag of each touch box afresh every frame from its world centre, so a value
 * written to that flag elsewhere lasts only until the next LateUpdate.
 */
#include "game/ui/scroll/TouchesInView.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/ui/scroll/QuorlanScrollView.h"

void TouchesInView::LateUpdate() {
  const auto* view = gameObject().GetComponent<Quorlan::ScrollView>();
  // If anything is missing, the boxes keep their last state.
  if (!list || !view || !view->boxBound) return;
  const engine::BoxCollider2D& bound = *view->boxBound;
  const engine::Vector3 centre = bound.transform().position() + engine::Vector3{bound.offset().x, bound.offset().y, 0};
  for (engine::BoxCollider2D* touch : list->gameObject().GetComponentsInChildren<engine::BoxCollider2D>()) {
    const engine::Vector3 at = touch->transform().position() + engine::Vector3{touch->offset().x, touch->offset().y, 0};
    // Half sizes, edges included: in an area 8 high centred on 0, a centre at y -4 still counts
    // and one at -6 does not.
    touch->SetEnabled(std::fabs(at.x - centre.x) <= bound.size().x / 2 &&
                      std::fabs(at.y - centre.y) <= bound.size().y / 2);
  }
}
