/*
 * Builds the node tree of a scrolling list and lines its parts up before it is shown. Build makes
 * two boxes of equal size, one for the visible bound and one for the content, and wires them into
 * the view; SetContent later reads these boxes to place the content and the list root.
 */
#include "game/shop/cells/ShopScroll.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/ui/scroll/QuorlanScrollView.h"
#include "game/ui/scroll/TouchesInView.h"

namespace {
constexpr float kWidth = 14.4f;  // wider than any screen: the lists scroll only up and down
}  // namespace

ShopScroll ShopScroll::Build(engine::GameObject& tab, float top, float bottom) {
  const float height = top - bottom, middle = (top + bottom) / 2;
  engine::GameObject& list = SceneParts::Child("Scroll", tab, {});
  engine::GameObject& port = SceneParts::Child("View Port", list, {});
  auto& content = SceneParts::Child("Content", port, {0, middle, 0}).AddComponent<engine::BoxCollider2D>();
  content.SetSize({kWidth, height});
  // The box only carries a size and offset for SetContent to read.
  content.SetEnabled(false);  // measures, never hit
  auto& bound = SceneParts::Child("BoundImage", list, {}).AddComponent<engine::BoxCollider2D>();
  bound.SetSize({kWidth, height});
  bound.SetOffset({0, middle});
  bound.SetEnabled(false);
  engine::GameObject& root = SceneParts::Child("List", port, {0, top, 0});
  auto& view = list.AddComponent<Quorlan::ScrollView>();
  view.viewPort = port;
  view.boxContent = content;
  view.boxBound = bound;
  view.lockBound = true;
  view.condition = [] { return engine::World::Current().FindObjectOfType<Popup_Notices>() == nullptr; };
  list.AddComponent<TouchesInView>().list = root.transform();
  return {view, bound, content, root.transform()};
}

void ShopScroll::SetContent() const {
  // The scroll goes back first, because the steps below write world positions that a later scroll
  // move could shift.
  ToPosition({0, 0, 0});
  if (!boxBound || !boxContent) return;
  const engine::Vector2 bound = boxBound->size();
  engine::Vector2 size = boxContent->size();
  // The content only grows here; a taller size set before the call is kept.
  size.y = std::max(size.y, bound.y);
  boxContent->SetSize(size);
  const float boundTop = boxBound->transform().position().y + boxBound->offset().y + bound.y / 2;
  engine::Transform& content = boxContent->transform();
  engine::Vector3 at = content.position();
  // Position is the box's centre less its offset: with the bound's top at 5.2, no offset and a
  // height of 12, the centre lands at -0.8.
  at.y = boundTop - boxContent->offset().y - size.y / 2;
  content.SetPosition(at);
  if (!parentView) return;
  // Build makes the list root a sibling of the content, so moving the content does not carry it
  // along.
  engine::Vector3 list = parentView->position();
  list.y = boundTop;
  parentView->SetPosition(list);
}

void ShopScroll::ToPosition(engine::Vector3 position) const {
  if (scrollView) scrollView->SetPosition(position);
}
