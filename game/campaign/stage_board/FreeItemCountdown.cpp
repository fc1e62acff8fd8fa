/*
 * Runs the free item's time display on its slot. StartFreeItemCountdown asks Panel_Items which
 * item is free and uses that number as an index into the slot list, so the list must be in item
 * order. The routine then reads the remaining time afresh on each step until Panel_Items reports
 * none, resets the free item and hands back to the panel through the refresh callback.
 */
#include "game/campaign/stage_board/FreeItemCountdown.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/stage_entry/Panel_Items.h"
#include "game/foundation/time/MyLibrary.h"

namespace {

constexpr float kStep = 0.5f;

void Show(const engine::Ref<engine::TextLabel>& text, const std::string& value, bool visible) {
  if (!text) return;
  text->SetText(value);
  text->gameObject().SetActive(visible);
}

// Parameters are taken by value because the routine outlives the call that starts it; references
// to the caller's string or callback would dangle.
engine::Routine CountDown(engine::Ref<engine::TextLabel> text, std::string passedText, std::function<void()> refresh) {
  Show(text, "", true);
  while (const std::optional<double> left = Panel_Items::SecondsLeftFree()) {
    Show(text, MyLibrary::GetFullTimeStringNoChar(*left), true);
    co_await engine::WaitForSecondsRealtime{kStep};
  }
  // Reset before the refresh, so that the redraw no longer finds this item free.
  Panel_Items::ResetFreeItem();
  if (!passedText.empty()) {
    Show(text, passedText, true);
    co_await engine::WaitForSecondsRealtime{kStep};
  }
  Show(text, "", false);
  co_await engine::WaitForSecondsRealtime{kStep};
  if (refresh) refresh();
}

}  // namespace

std::vector<engine::Ref<Item_Slot>> CollectItemSlots(const engine::Ref<engine::GameObject>& parent) {
  std::vector<engine::Ref<Item_Slot>> slots;
  if (!parent) return slots;
  engine::Transform& children = parent->transform();
  // Each child adds an entry, so index i stays child i; users test an entry before using it.
  for (int i = 0; i < children.childCount(); ++i)
    slots.emplace_back(children.GetChild(i)->gameObject().GetComponent<Item_Slot>());
  return slots;
}

void HideFreeTimes(const std::vector<engine::Ref<Item_Slot>>& slots) {
  for (const engine::Ref<Item_Slot>& slot : slots)
    if (slot && slot->textTimeFree) slot->textTimeFree->gameObject().SetActive(false);
}

void StartFreeItemCountdown(engine::Component& owner, const std::vector<engine::Ref<Item_Slot>>& slots,
                            std::string passedText, std::function<void()> refresh) {
  const int free = Panel_Items::IndexItemFree();
  if (free < 0 || free >= static_cast<int>(slots.size()) || !slots[static_cast<std::size_t>(free)]) return;
  owner.StartRoutine(
      CountDown(slots[static_cast<std::size_t>(free)]->textTimeFree, std::move(passedText), std::move(refresh)));
}
