/*
 * Adds VIP points and reports a level rise, and keeps the claimed and bought flags as 0 or 1 in
 * the preferences, packs keyed by index. The daily reset clears the day's flags through the same
 * setters, then has an open board redraw.
 */
#include "game/records/vip/Board_Vip.h"

#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"

namespace {

constexpr const char* kVipFreeItems = "IS_VIP_FREE_ITEMS";

struct Statics {
  BoardID backBoard = BoardID::None;
};

std::string Key(const char* prefix, int i) { return prefix + std::to_string(i); }

void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.ProvideInt("IsGetVipFree", [] { return Board_Vip::IsGetVipFree() ? 1 : 0; });
}
// Defined for its initializer alone, which registers the hook provider during static
// initialization.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

BoardID& Board_Vip::backBoard() { return foundation::RunState<Statics>().backBoard; }

// The level follows from the points, so it is read on both sides of the write. From 0 points,
// adding 1000 returns 6, with no report of the levels passed on the way.
int Board_Vip::ReachVip(int addPoint) {
  const int levelBefore = GameDatas::PlayerVipLevel();
  GameDatas::SetVipPoints(GameDatas::VipPoints() + addPoint);
  const int levelAfter = GameDatas::PlayerVipLevel();
  return levelAfter > levelBefore ? levelAfter : -1;
}

bool Board_Vip::IsGetVipFree() { return PlayerPreferences::GetInt("IsGetVipFree", 0) == 1; }
void Board_Vip::SetIsGetVipFree(bool value) { PlayerPreferences::SetInt("IsGetVipFree", value ? 1 : 0); }
bool Board_Vip::IsDailyBought(int i) { return PlayerPreferences::GetInt(Key("VIP_DAILY_PURCHASE", i), 0) == 1; }
void Board_Vip::SetDailyBought(int i, bool bought) {
  PlayerPreferences::SetInt(Key("VIP_DAILY_PURCHASE", i), bought ? 1 : 0);
}
bool Board_Vip::IsBoughtVipRewards(int i) { return PlayerPreferences::GetInt(Key("IsBoughtVipRewards", i), 0) == 1; }
void Board_Vip::SetBoughtVipRewards(int i) { PlayerPreferences::SetInt(Key("IsBoughtVipRewards", i), 1); }

void Board_Vip::ResetVipFree() {
  for (int i = 0; i < static_cast<int>(allIdPacks.size()); ++i) SetDailyBought(i, false);
  SetIsGetVipFree(false);
  PlayerPreferences::SetInt(kVipFreeItems, 0);
  // Comes last so that the redraw reads the cleared flags. The test is needed because calling an
  // empty std::function throws.
  if (instance && GameDatas::PlayerVipLevel() > 0) instance();
}
