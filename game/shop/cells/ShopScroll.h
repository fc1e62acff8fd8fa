#pragma once
// The scrolling list of a shop tab: the scroll view, its visible bound box (sized by the shop
// board to the list area), the list's content box and the list root that carries the cells.
// A tab puts its list at the top each time it lays out; the list does not drag while a notice
// shows over it, and a cell scrolled out of the visible area takes no tap.
//
//   ShopScroll scroll = ShopScroll::Build(tab, 5.2f, -3.6f);   // cells go under scroll.parentView
//   scroll.SetContent();
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class Transform;
}  // namespace engine
namespace Quorlan {
class ScrollView;
}

struct ShopScroll {
  engine::Ref<Quorlan::ScrollView> scrollView;
  engine::Ref<engine::BoxCollider2D> boxBound, boxContent;
  engine::Ref<engine::Transform> parentView;

  // The list from `top` to `bottom` (tab coordinates) under `tab`; the cells placed under
  // parentView sit relative to the list's top edge.
  static ShopScroll Build(engine::GameObject& tab, float top, float bottom);
  // The list back at its start, the content at least as tall as the bound with both top edges
  // level, and the list root on the content's top edge.
  void SetContent() const;
  void ToPosition(engine::Vector3 position) const;
};
