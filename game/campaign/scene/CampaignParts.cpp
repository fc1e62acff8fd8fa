/*
 * Builds the pieces that several campaign boards reuse and returns their components for the caller
 * to wire up. Draw orders are counted from the one passed in, and the two button helpers look up
 * parts that must already exist.
 */
#include "game/campaign/scene/CampaignParts.h"

#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "game/foundation/helpers/SceneParts.h"
#include "game/ui/templates/BoardParts.h"

namespace CampaignParts {

// Layers the slot's parts from order + 1 to order + 5, so the caller should keep those five orders
// free of other things at the same place.
Item_Slot& ItemSlot(engine::GameObject& object, int item, int order) {
  auto& slot = object.AddComponent<Item_Slot>();
  SceneParts::Sprite(SceneParts::Child("Icon", object, {0, 0, -0.01f}), "Item_" + std::to_string(item), {1, 1},
                     order + 1);
  engine::GameObject& selected = SceneParts::Child("Selected", object, {0, 0, -0.02f});
  SceneParts::Sprite(selected, "Fx_Selected", {1.5f, 1.5f}, order + 2);
  slot.fxSelected = selected;
  engine::GameObject& add = SceneParts::Child("Add", object, {0.45f, -0.45f, -0.03f});
  SceneParts::Sprite(add, "Mark_Add", {0.4f, 0.4f}, order + 3);
  slot.fxAdd = add;
  engine::GameObject& badge = SceneParts::Child("Badge", object, {0.5f, -0.5f, -0.04f});
  slot.boxNumberRenderer = SceneParts::Sprite(badge, "Frame_Number", {0.71f, 0.47f}, order + 4);
  engine::TextLabel& number = BoardParts::Text(badge, "Number", "", {0, 0}, 3.4f, {1, 0.5f});
  number.SetSortingOrder(order + 5);
  slot.textNumber = number;
  engine::TextLabel& time = BoardParts::Text(object, "TimeFree", "", {0, 0.85f}, 3.4f, {2, 0.5f});
  time.SetSortingOrder(order + 5);
  // The free-time text starts hidden, while the selected effect, add mark and badge are left
  // active.
  time.gameObject().SetActive(false);
  slot.textTimeFree = time;
  return slot;
}

// The result is dereferenced unchecked: the renderer must sit on the button object itself.
engine::SpriteRenderer& ButtonPicture(engine::GameObject& button) {
  return *button.GetComponent<engine::SpriteRenderer>();
}

// Needs a label somewhere below the button; one made with an empty caption text is found as well.
engine::TextLabel& ButtonCaption(engine::GameObject& button) {
  return *button.GetComponentInChildren<engine::TextLabel>(true);
}

// The content box hangs off the port and moves with it, while the bound box hangs off the view and
// stays put. Comparing the two tells how far the list has been dragged.
Quorlan::ScrollView& DragView(engine::GameObject& view, engine::GameObject*& port, Box content, Box visible) {
  port = &SceneParts::Child("View Port", view, {0, 0, 0});
  auto& extent = SceneParts::Child("Content", *port, {0, 0, 0}).AddComponent<engine::BoxCollider2D>();
  extent.SetSize(content.size);
  extent.SetOffset(content.centre);
  extent.SetEnabled(false);  // measures, never hit
  auto& bound = SceneParts::Child("BoundImage", view, {0, 0, 0}).AddComponent<engine::BoxCollider2D>();
  bound.SetSize(visible.size);
  bound.SetOffset(visible.centre);
  // Switched off for the same reason as the extent: an enabled box here could catch taps meant for
  // the list.
  bound.SetEnabled(false);
  auto& scroll = view.AddComponent<Quorlan::ScrollView>();
  scroll.viewPort = *port;
  scroll.boxContent = extent;
  scroll.boxBound = bound;
  scroll.lockBound = true;
  return scroll;
}

}  // namespace CampaignParts
