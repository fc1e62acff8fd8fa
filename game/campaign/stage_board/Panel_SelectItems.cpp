/*
 * Lets the player mark items for the next revive. The marks live in GP_Datas::listRebornUseItems
 * and the slots are drawn from them, so the panel itself keeps just the highlighted slot. Each
 * enable clears the marks, starts the free item's countdown if time is left, and highlights slot
 * 0. A press then toggles a mark or opens the purchase popup, whose closing comes back through
 * OnEndBuyItems.
 */
#include "game/campaign/stage_board/Panel_SelectItems.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/campaign/stage_board/FreeItemCountdown.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr const char* kPassedTime = "00:00";

}  // namespace

// Without a player or a ship the level counts as 0, which leaves the panel open for any cap above
// 0.
bool Panel_SelectItems::BelowPowerUpCap() {
  const engine::Ref<engine::Transform>& player = GP_Datas::Instance().player;
  const Player_Ingame* ship = player ? player->gameObject().GetComponentInChildren<Player_Ingame>(true) : nullptr;
  const int level = ship ? ship->Level() : 0;
  return level < Player_Get_Datas::GetMaxPowerUpPoints();
}

void Panel_SelectItems::Awake() { listSlots = CollectItemSlots(parentItems); }

void Panel_SelectItems::DrawSlot(int item) {
  if (item < 0 || item >= static_cast<int>(listSlots.size()) || !listSlots[static_cast<std::size_t>(item)]) return;
  listSlots[static_cast<std::size_t>(item)]->SetInfo(Stage_Datas::GetItemCount(item),
                                                     GP_Datas::listRebornUseItems()[static_cast<std::size_t>(item)],
                                                     item == Panel_Items::IndexItemFree());
}

void Panel_SelectItems::Refresh() {
  // With no highlight, the next press merely highlights its slot and toggles nothing.
  oldSlot = -1;
  for (int item = 0; item < static_cast<int>(listSlots.size()) && item < Panel_Items::kItems; ++item) {
    GP_Datas::listRebornUseItems()[static_cast<std::size_t>(item)] = false;
    DrawSlot(item);
  }
  const bool open = BelowPowerUpCap();
  if (cover) cover->SetActive(!open);
  if (box) box->SetEnabled(open);
}

void Panel_SelectItems::OnEnable() {
  Refresh();
  HideFreeTimes(listSlots);
  if (Panel_Items::IndexItemFree() >= 0) {
    // The countdown's end calls Refresh, so a mark made while the item was free is cleared with
    // all the others.
    if (Panel_Items::SecondsLeftFree()) StartFreeItemCountdown(*this, listSlots, kPassedTime, [this] { Refresh(); });
    else Panel_Items::ResetFreeItem();
  }
  // Refresh has just set oldSlot to -1, so this press highlights slot 0 without choosing it. At
  // the power-up cap it is refused and oldSlot stays -1.
  OnPressedButtonItem(0);
}

void Panel_SelectItems::Toggle(int item) {
  bool& chosen = GP_Datas::listRebornUseItems()[static_cast<std::size_t>(item)];
  chosen = !chosen;
  DrawSlot(item);
}

// With slot 0 highlighted, pressing a free slot 1 with a count of 0 toggles it, while pressing
// slot 3 with a count of 0 opens the popup. Pressing slot 3 again, still at 0, fails the first
// test but reaches the popup through the second.
void Panel_SelectItems::OnPressedButtonItem(int slot) {
  if (slot < 0 || slot >= static_cast<int>(listSlots.size()) || slot >= Panel_Items::kItems) return;
  if (box && !box->enabled()) return;  // covered at the power-up cap
  const int count = Stage_Datas::GetItemCount(slot);
  if (slot == oldSlot && count != 0) {
    Toggle(slot);
  } else if (oldSlot != -1 && count >= 0) {
    if (count == 0 && slot != Panel_Items::IndexItemFree()) {
      // Highlighted first: the popup's answer is for this slot, however soon it comes.
      oldSlot = slot;
      Popup_BuyItem::SetPopup(slot, [this] { OnEndBuyItems(); });
      return;
    }
    Toggle(slot);
  }
  oldSlot = slot;
}

// The count is read afresh: one bought gives 1 and marks the slot, closing without buying leaves 0
// and unmarks it. If a Refresh came while the popup was open, oldSlot is -1 and the answer is
// dropped.
void Panel_SelectItems::OnEndBuyItems() {
  if (oldSlot < 0) return;
  GP_Datas::listRebornUseItems()[static_cast<std::size_t>(oldSlot)] = Stage_Datas::GetItemCount(oldSlot) > 0;
  DrawSlot(oldSlot);
}
