/*
 * Keeps one free item in PlayerPreferences: its index, the end of its free time and a flag for a
 * waiting VIP grant. The static methods share nothing but these stored keys. Grants move the end
 * through AddTimeFree, and SecondsLeftFree compares it with the current time. An end that passes
 * leaves the index stored until it is reset or set.
 */
#include "game/campaign/stage_entry/Panel_Items.h"

#include <algorithm>
#include <chrono>

#include "engine/core/Random.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/DateText.h"
#include "game/records/vip/Board_Vip.h"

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
  // At 10:00, 300 seconds added to an end of 10:10 give 10:15; added to an end of 09:50 they give
  // 10:05.
  const DateTime from = end && *end > now ? *end : now;
  PlayerPreferences::SetString(kTimeFreeKey, ToDateText(from.AddSeconds(seconds)));
}

void Panel_Items::ResetFreeItem() {
  PlayerPreferences::SetString(kTimeFreeKey, "");
  SetIndexItemFree(-1);
}

std::optional<double> Panel_Items::SecondsLeftFree() {
  const std::optional<DateTime> end = ParseDateText(PlayerPreferences::GetString(kTimeFreeKey, ""));
  const DateTime now = DateTime::Now();
  if (!end || *end <= now) return std::nullopt;
  return std::chrono::duration<double>(*end - now).count();
}

int Panel_Items::ApplyVipFreeItems(int vipLevel, engine::Random& random) {
  // Cleared before the level check, so a call below VIP 1 uses up the grant too. The flag is not
  // tested here: a caller has to check it first, or each call adds time.
  SetIsVipFreeItems(false);
  // Below VIP 1 there are no free minutes; above the table the top level's hold.
  if (vipLevel < 1) return IndexItemFree();
  // Only -1 leads to a draw, so an index left over from a free time that has run out is kept.
  if (IndexItemFree() == -1) SetIndexItemFree(random.Range(0, kItems));
  // Levels count from 1, table entries from 0: with six entries, level 9 is cut to 6 and reads
  // entry 5.
  const std::size_t level =
      static_cast<std::size_t>(std::min(vipLevel, static_cast<int>(Board_Vip::TimeFreeItems.size())));
  AddTimeFree(static_cast<double>(Board_Vip::TimeFreeItems[level - 1]) * 60);
  return IndexItemFree();
}
