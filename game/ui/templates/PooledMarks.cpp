/*
 * Builds pooled marks and floating texts, and places marks in front of or behind the pictures of a
 * target. PlaceOn and PlaceUnder first measure the target's orders, then Attach moves the mark
 * there and resets what its last use left behind. A floating text is filled while hidden and then
 * activated, which starts the countdown that hands it back to PoolingManager.
 */
#include "game/ui/templates/PooledMarks.h"

#include <algorithm>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextLabel.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/ui/boards/BoardBands.h"
#include "game/ui/templates/BoardParts.h"

namespace PooledMarks {

namespace {

void BuildFocusRing(engine::GameObject& root) {
  root.AddComponent<ObjectPool>().id = kFocusRing;
  root.AddComponent<Sub_Object>();
  // Its order is set where it is placed, from what it marks (PlaceOn).
  // The same crisp notice mark the boards put on a button with something to do, not a glow
  // that blurs into the corner it marks.
  SceneParts::Sprite(SceneParts::Child("Ring", root), "Mark_Notice", {0.4f, 0.4f}, BoardParts::kPanelOrder);
  root.SetActive(false);
}

// Climbs from the part towards the target and stops before it, so a target that is itself pooled
// still has its own pictures counted. Skipping marks keeps orders from creeping up: on a button
// with orders 1 and 2 a mark goes to 3, and counting that mark next time would give 4.
bool InPooledMark(const engine::Renderer& part, const engine::GameObject& target) {
  for (const engine::Transform* at = &part.transform(); at && at != &target.transform(); at = at->parent())
    if (at->gameObject().GetComponent<ObjectPool>()) return true;
  return false;
}

// The front-most (or back-most) order of the target's own pictures, hidden ones included, so a
// mark keeps its side of them when they show; nothing when it has none.
std::optional<int> EdgeOrderOf(const engine::GameObject& target, bool front) {
  std::optional<int> edge;
  for (const engine::Renderer* part : target.GetComponentsInChildren<engine::Renderer>(true)) {
    if (InPooledMark(*part, target)) continue;
    const int order = part->sortingOrder();
    // value_or makes the first order found the starting edge, so no artificial limit is needed.
    // Orders 1 and 2 give 2 for the front and 1 for the back.
    edge = front ? std::max(edge.value_or(order), order) : std::min(edge.value_or(order), order);
  }
  return edge;
}

// A pooled mark arrives with the scale, orders and mask setting of its last place, so each is set
// again here. All its renderers get the same order.
void Attach(engine::GameObject& mark, engine::GameObject& target, engine::Vector3 at, int order,
            engine::MaskInteraction mask) {
  mark.transform().SetParent(&target.transform(), false);
  mark.transform().SetLocalPosition(at);
  mark.transform().SetLocalScale(engine::Vector3::one());
  for (engine::Renderer* part : mark.GetComponentsInChildren<engine::Renderer>(true)) {
    part->SetSortingOrder(order);
    part->SetMaskInteraction(mask);
  }
}

}  // namespace

void PlaceOn(engine::GameObject& mark, engine::GameObject& target, engine::Vector3 at, int order,
             engine::MaskInteraction mask) {
  const std::optional<int> front = EdgeOrderOf(target, true);
  // `order` counts from just in front of the target: with its front at 2, 0 gives 3 and 1 gives 4.
  // When the target has no pictures, `order` is used as it is.
  Attach(mark, target, at, front ? *front + 1 + order : order, mask);
}

void PlaceUnder(engine::GameObject& mark, engine::GameObject& target) {
  const std::optional<int> back = EdgeOrderOf(target, false);
  Attach(mark, target, engine::Vector3::zero(), back ? *back - 1 : 0, engine::MaskInteraction::None);
}

void BuildFloatingText(engine::GameObject& root, int poolId, float size) {
  root.AddComponent<ObjectPool>().id = poolId;
  root.AddComponent<Sub_Object>();
  root.AddComponent<FloatingText>();
  // The key is empty because ShowFloatingText supplies the words, and the order from Text is
  // replaced by the one for drawing over boards.
  BoardParts::Text(root, "Text", "", {0, 0}, size, {9, 1.2f}).SetSortingOrder(BoardBands::kOverBoards);
  root.SetActive(false);
}

// The number ending each template's path is the same id its builder stores in ObjectPool, so
// change both together.
void Register() {
  engine::Resources::RegisterTemplate("PoolingObjects/UI/FocusRing_" + std::to_string(kFocusRing), BuildFocusRing);
  engine::Resources::RegisterTemplate(
      "PoolingObjects/Texts/FloatingText_" + std::to_string(kFloatingText),
      [](engine::GameObject& root) { BuildFloatingText(root, kFloatingText, BoardParts::kTextSize); });
}

void ShowFloatingText(const std::string& text, engine::Vector3 at, engine::Color color, int poolId) {
  engine::GameObject* shown = PoolingManager::GetObject(poolId, at);
  if (!shown) return;
  // The object is still hidden here, so the search has to include inactive children. Text and
  // colour are set before activation so that old words never show.
  if (auto* label = shown->GetComponentInChildren<engine::TextLabel>(true)) {
    label->SetText(text);
    label->SetColor(color);
  }
  shown->SetActive(true);
}

}  // namespace PooledMarks

// `seconds` is read at activation, so a different duration has to be set before the object is
// shown.
void FloatingText::OnEnable() { InvokeRealtime(&FloatingText::ReturnToPool, seconds); }

// This component sits on the template's root beside ObjectPool, so its own object is the whole
// pooled item.
void FloatingText::ReturnToPool() { PoolingManager::PoolObject(&gameObject()); }
