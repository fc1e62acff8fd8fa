#pragma once
// The revive board's start-item panel in the stage: four slots whose choice is the items the
// ship gets at its next revive (GP_Datas::listRebornUseItems, applied and cleared by the stage).
// A tap on the highlighted slot (or on another one once a slot is highlighted) toggles an
// owned or free item, an item neither owned nor free opens the purchase popup and is chosen
// once bought. At the power-up cap a cover blocks the panel and its collider takes no touches.
// The free item's time counts down on its slot.
#include <vector>

#include "engine/core/Component.h"
#include "game/ui/buttons/Item_Slot.h"

namespace engine {
class Collider2D;
class GameObject;
}  // namespace engine

class Panel_SelectItems : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> parentItems;  // child i is item i's slot
  engine::Ref<engine::GameObject> cover;        // shown at the power-up cap
  engine::Ref<engine::Collider2D> box;          // the panel's touch collider

  void OnPressedButtonItem(int slot);
  // Nothing chosen for the revive; the cover by the ship's power level.
  void Refresh();
  // The purchase popup closed: a bought item is chosen at once.
  void OnEndBuyItems();

  int oldSlot = -1;  // the highlighted slot, -1 for none

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static bool BelowPowerUpCap();
  void Toggle(int item);
  void DrawSlot(int item);

  std::vector<engine::Ref<Item_Slot>> listSlots;
};
