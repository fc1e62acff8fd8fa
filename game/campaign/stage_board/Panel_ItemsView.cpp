/*
 * Shows the start items and turns taps into choices stored in Stage_Datas. OnEnable redraws the
 * slots, highlights the first one, sets up the item lesson and then starts the free item's
 * countdown, after applying a waiting VIP grant. A tap goes through OnPressedButtonItem, which
 * toggles the item, opens the purchase popup or just moves the highlight. oldSlot links these
 * steps: the frame, the second tap and the popup's answer all refer to it, and Refresh clears it.
 */
#include "game/campaign/stage_board/Panel_ItemsView.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "game/campaign/board_marks/BoardMarks.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/campaign/stage_board/FreeItemCountdown.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/LogEvents.h"
#include "game/shop/buyitem/Popup_BuyItem.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Runs `log` the first time ever that `key` is seen unset.
void OncePerDevice(const char* key, void (*log)()) {
  if (PlayerPreferences::GetInt(key, 0) != 0) return;
  PlayerPreferences::SetInt(key, 1);
  log();
}

constexpr int kPointedSlot = 2;  // the item the tutorial points at

void SetGrey(engine::SpriteRenderer& renderer, bool grey) {
  renderer.material().SetFloat("_EffectAmount", grey ? 1.f : 0.f);
}

}  // namespace

bool Panel_ItemsView::InItemTutorial() {
  // StageCurrent counts from zero, so 2 is the third stage.
  return Astrapod::Gameplay::GP_Tutorials::IndexTutorial() == 2 && Stage_Datas::StageCurrent() == 2;
}

int Panel_ItemsView::GetItemCount() { return Board_Stage::GetItemCount(); }

bool Panel_ItemsView::IsCanPlay() {
  return Board_Stage::IsModeOpen(Stage_Datas::ModeCurrent()) && Board_Stage::HasEnergy();
}

void Panel_ItemsView::Awake() { listSlots = CollectItemSlots(parentItems); }

void Panel_ItemsView::DrawSlot(int item) {
  if (item >= 0 && item < static_cast<int>(listSlots.size()) && listSlots[static_cast<std::size_t>(item)])
    listSlots[static_cast<std::size_t>(item)]->SetInfo(
        Stage_Datas::GetItemCount(item), Stage_Datas::IsItemSelected(item), item == Panel_Items::IndexItemFree());
  DrawFrame();
}

void Panel_ItemsView::DrawFrame() {
  if (itemSelected) itemSelected->SetActive(oldSlot >= 0 && Stage_Datas::IsItemSelected(oldSlot));
}

void Panel_ItemsView::Refresh() {
  // With nothing highlighted, the next tap on a slot only highlights it and toggles nothing.
  oldSlot = -1;
  for (int item = 0; item < static_cast<int>(listSlots.size()); ++item) {
    // A choice without stock is dropped, unless the item is free at the moment; this is how an
    // unowned item loses its choice once its free time is over.
    if (Stage_Datas::GetItemCount(item) == 0 && Stage_Datas::IsItemSelected(item) &&
        item != Panel_Items::IndexItemFree())
      Stage_Datas::SetItemSelected(item, false);
    DrawSlot(item);
  }
  DrawFrame();
}

void Panel_ItemsView::OnEnable() {
  countItemSelected = GetItemCount();
  Refresh();
  // Refresh has just set oldSlot to -1, so this highlights slot 0 and shows its description
  // without choosing the item.
  OnPressedButtonItem(0);
  if (InItemTutorial()) {
    OncePerDevice("First_TutSelectItemStart", &LogEvents::LogEventTutSelectItemStart);
    PlacePointer();
    UpdateTutorialState();
  } else if (efxFocusButton) {
    // The lesson is over: its arrow does not follow the player onto the next stages.
    efxFocusButton->SetActive(false);
  }
  // Must come before a countdown starts, since that shows the free slot's text again.
  HideFreeTimes(listSlots);
  if (Panel_Items::IsVipFreeItems()) {
    const int vip = GameDatas::PlayerVipLevel();
    const int free = Panel_Items::ApplyVipFreeItems(vip, engine::Random::Global());
    if (vip >= 1 && free >= 0) {
      Stage_Datas::SetItemSelected(free, true);
      if (free < static_cast<int>(listSlots.size())) Highlight(free);
      // Refresh clears oldSlot and so hides the frame that Highlight has just placed; the two
      // lines after it bring the highlight back.
      Refresh();
      oldSlot = free;
      DrawFrame();
      StartFreeItemCountdown(*this, listSlots, "", [this] { Refresh(); });
      // Leaving here keeps a second countdown from starting on the same slot below.
      return;
    }
  }
  if (Panel_Items::IndexItemFree() < 0) return;
  if (!Panel_Items::SecondsLeftFree()) {
    Panel_Items::ResetFreeItem();
    return;
  }
  StartFreeItemCountdown(*this, listSlots, "", [this] { Refresh(); });
}

void Panel_ItemsView::Toggle(int item, bool firstChoiceCounts) {
  const bool selected = !Stage_Datas::IsItemSelected(item);
  Stage_Datas::SetItemSelected(item, selected);
  DrawSlot(item);
  if (!InItemTutorial()) return;
  // Outside the lesson the counter keeps the value OnEnable gave it.
  countItemSelected += selected ? 1 : -1;
  if (selected && firstChoiceCounts) {
    OncePerDevice("First_TutSelectItemEnd", &LogEvents::LogEventTutSelectItemEnd);
    OncePerDevice("First_TutClickBtnPlay", &LogEvents::LogEventTutClickBtnPlay);
  }
  UpdateTutorialState();
}

void Panel_ItemsView::PlacePointer() {
  if (kPointedSlot >= static_cast<int>(listSlots.size()) || !listSlots[kPointedSlot]) return;
  BoardMarks::PointAt(efxFocusButton, listSlots[kPointedSlot]->gameObject());
}

void Panel_ItemsView::UpdateTutorialState() {
  if (efxFocusButton) efxFocusButton->SetActive(countItemSelected == 0);
  if (iconBtnPlayRenderer) SetGrey(*iconBtnPlayRenderer, countItemSelected == 0 || !IsCanPlay());
}

void Panel_ItemsView::Highlight(int slot) {
  if (textInfo) textInfo->SetText(language::LanguageManager::GetText("txt_item_desc_" + std::to_string(slot)));
  if (itemSelected && slot < static_cast<int>(listSlots.size()) && listSlots[static_cast<std::size_t>(slot)]) {
    engine::Transform& frame = itemSelected->transform();
    engine::Transform& target = listSlots[static_cast<std::size_t>(slot)]->transform();
    frame.SetParent(&target);
    frame.SetPosition(target.position());
    // Local scale is relative to the parent, so it is set after the frame has moved under the new
    // slot.
    frame.SetLocalScale({1, 1, 1});
  }
  oldSlot = slot;
  DrawFrame();
}

void Panel_ItemsView::OnPressedButtonItem(int slot) {
  if (slot < 0 || slot >= static_cast<int>(listSlots.size())) return;
  const int count = Stage_Datas::GetItemCount(slot);
  // An unowned item fails this test even when highlighted. If it is free, the code below toggles
  // it; if not, the popup opens again.
  if (slot == oldSlot && count != 0) {
    Toggle(slot, false);
    return;
  }
  // The first tap after a refresh skips this block and only highlights. A negative count on a slot
  // not yet highlighted does the same.
  if (oldSlot != -1 && count >= 0) {
    if (count == 0 && slot != Panel_Items::IndexItemFree()) {
      // Highlighted first: the popup's answer is for this slot, however soon it comes.
      Highlight(slot);
      Popup_BuyItem::SetPopup(slot, [this] { OnEndBuyItems(); });
      return;
    }
    Toggle(slot, true);
  }
  Highlight(slot);
}

void Panel_ItemsView::OnEndBuyItems() {
  // A countdown that ends while the popup is open refreshes the panel and clears oldSlot, which
  // leaves no slot to answer for.
  if (oldSlot < 0) return;
  // The count decides, so closing the popup with none owned leaves the item unchosen.
  Stage_Datas::SetItemSelected(oldSlot, Stage_Datas::GetItemCount(oldSlot) > 0);
  DrawSlot(oldSlot);
}
