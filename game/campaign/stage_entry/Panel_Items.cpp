#include "game/campaign/stage_entry/Panel_Items.h"

#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"

namespace {

constexpr const char* kTimeFreeKey = "TIME_FREE_START_ITEMS";

}  // namespace

int Panel_Items::IndexItemFree() { return PlayerPreferences::GetInt("START_ITEM_FREE_INDEX", -1); }

void Panel_Items::SetIndexItemFree(int index) { PlayerPreferences::SetInt("START_ITEM_FREE_INDEX", index); }

bool Panel_Items::IsVipFreeItems() { return PlayerPreferences::GetInt("IS_VIP_FREE_ITEMS", 0) == 1; }

void Panel_Items::SetIsVipFreeItems(bool value) { PlayerPreferences::SetInt("IS_VIP_FREE_ITEMS", value ? 1 : 0); }

void Panel_Items::AddTimeFree(double seconds) {
  const DateTime now = DateTime::Now();
  const std::optional<DateTime> end = ParseDateText(PlayerPreferences::GetString(kTimeFreeKey, ""));
  const DateTime from = end && *end > now ? *end : now;
  PlayerPreferences::SetString(kTimeFreeKey, ToDateText(from.AddSeconds(seconds)));
}

void Panel_Items::ResetFreeItem() {
  PlayerPreferences::SetString(kTimeFreeKey, "");
  SetIndexItemFree(-1);
}
