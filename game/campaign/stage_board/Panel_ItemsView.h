#pragma once
// The stage entry board's start-item panel: four slots, each selected or not for the next
// stage; a tap on the highlighted slot (or on another one once a slot is highlighted) toggles
// an owned or free item, an item neither owned nor free opens the purchase popup. It applies a
// waiting VIP free item and counts the free item's time down on its slot. Its statics are
// Panel_Items (game/campaign/stage_entry).
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "game/ui/buttons/Item_Slot.h"

class Panel_ItemsView : public engine::Component {
 public:
  // ---- scene data ----
  engine::Ref<engine::GameObject> parentItems;   // child i is item i's slot
  engine::Ref<engine::GameObject> itemSelected;  // the highlight frame, shown on a taken item only
  engine::Ref<engine::TextLabel> textInfo;
  engine::Ref<engine::SpriteRenderer> iconBtnPlayRenderer;

  void OnPressedButtonItem(int slot);
  void Refresh();
  // The purchase popup closed: a bought item is selected at once.
  void OnEndBuyItems();
  // The chosen mode is open and, unless premium or the free-energy buff, the energy suffices.
  static bool IsCanPlay();
  // Selected items among the four.
  static int GetItemCount();

  int oldSlot = -1;  // the highlighted slot, -1 for none
  int countItemSelected = 0;
  engine::Ref<engine::GameObject> efxFocusButton;  // the item tutorial's pointer on slot 2, from the pool

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  static bool InItemTutorial();
  void Toggle(int item, bool countsForTutorial);
  void Highlight(int slot);
  void DrawSlot(int item);
  // The highlight frame shows only while the highlighted slot's item is taken along: on an
  // item left behind it would read as taken.
  void DrawFrame();
  void UpdateTutorialState();
  // The item tutorial's pointer on slot 2, behind it (taken from the pool on first need); the
  // tutorial state shows it.
  void PlacePointer();

  std::vector<engine::Ref<Item_Slot>> listSlots;
};
