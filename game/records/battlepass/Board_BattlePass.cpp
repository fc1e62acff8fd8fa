/*
 * Stores the progress of the kill-based pass in the device preferences: kill totals, the highest
 * unlocked level, the collect flags per level and two VIP flags. Season timing is handed to one
 * shared PassSeason, which receives the key names, the durations and ResetSeason as its callback.
 * Lowering the unlocked level also clears the collect flags above it, and ResetSeason relies on
 * that to empty the whole pass. The board to go back to is kept per run instead.
 */
#include "game/records/battlepass/Board_BattlePass.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/battlepass/PassKeys.h"
#include "game/records/battlepass/PassSeason.h"

namespace {

constexpr std::string_view kOneSeasonVip = "BATTLEPASS_VIP_UNLOCKED_1SEASON";

struct BattlePassStatics {
  BoardID backBoard = BoardID::BoardMaps;
};

using PassKeys::Flag;
using PassKeys::SetFlag;

constexpr std::string_view kCollectFree = "BATTLEPASS_COLLECT_FREE";
constexpr std::string_view kCollectVideo = "BATTLEPASS_COLLECT_VIDEO_FREE";
constexpr std::string_view kCollectVip = "BATTLEPASS_COLLECT_VIP";

void ClearCollectFlags(int fromLevel) {
  PassKeys::ClearFlags({kCollectFree, kCollectVideo, kCollectVip}, fromLevel, Board_BattlePass::kLevels);
}

// A bought season's VIP row stays with the device: the cloud snapshot always carries it closed.
void InstallProgressHooks(ProgressHooks& hooks) {
  hooks.OverrideSnapshotInt(std::string(kOneSeasonVip), [] { return 0; });
}
// Initializing this constant registers the hook as a side effect. Nothing reads the value, hence
// maybe_unused.
[[maybe_unused]] const bool kProgressHooks = ProgressHooks::AddOwner(&InstallProgressHooks);

}  // namespace

const PassSeason& Board_BattlePass::Season() {
  // Built once, on the first call. ResetSeason itself calls Season(), so it may only be stored
  // here and must not run before this initialization has finished.
  static const PassSeason season{
      "IsSeasonOpen", "IsSeasonClose", "TIME_RESET_BATTLEPASS", "TIME_START_BATTLEPASS", timeToReset,
      timeToStart,    &ResetSeason};
  return season;
}

int Board_BattlePass::TotalKillsCount() { return PlayerPreferences::GetInt("TOTAL_KILLS", 0); }
void Board_BattlePass::SetTotalKillsCount(int value) {
  // Larger totals are cut to kMaxStoredKills; there is no lower limit.
  PlayerPreferences::SetInt("TOTAL_KILLS", std::min(value, kMaxStoredKills));
}
int Board_BattlePass::TotalKillsCountOld() { return PlayerPreferences::GetInt("TOTAL_KILLS_OLD", 0); }
void Board_BattlePass::SetTotalKillsCountOld(int value) {
  PlayerPreferences::SetInt("TOTAL_KILLS_OLD", std::min(value, kMaxStoredKills));
}

// The default of -1 means that not even level 0 has been unlocked.
int Board_BattlePass::IndexUnlocked() { return PlayerPreferences::GetInt("BATTLEPASS_UNLOCKED", -1); }
void Board_BattlePass::SetIndexUnlocked(int value) {
  PlayerPreferences::SetInt("BATTLEPASS_UNLOCKED", value);
  // Levels up to the new index keep their collect flags. A value of 4 clears from level 5 on, and
  // -1 clears from level 0.
  if (value < kLevels) ClearCollectFlags(value + 1);
}

int Board_BattlePass::GetLevelBattlePass(int killCount) {
  // Finds the first threshold above killCount; the one before it is the level reached. With
  // thresholds 0, 10 and 30, a count of 10 stops at index 2 and gives level 1. A count below the
  // first threshold gives -1. The list must be in ascending order.
  const auto first = std::upper_bound(allLevelKillsCount.begin(), allLevelKillsCount.end(), killCount);
  return static_cast<int>(first - allLevelKillsCount.begin()) - 1;
}

bool Board_BattlePass::IsCollectedFree(int level) { return Flag(PassKeys::Indexed(kCollectFree, level)); }
bool Board_BattlePass::IsCollectedVideoFree(int level) { return Flag(PassKeys::Indexed(kCollectVideo, level)); }
bool Board_BattlePass::IsCollectedVip(int level) { return Flag(PassKeys::Indexed(kCollectVip, level)); }
void Board_BattlePass::SetCollectedFree(int level, bool value) {
  SetFlag(PassKeys::Indexed(kCollectFree, level), value);
}
void Board_BattlePass::SetCollectedVideoFree(int level, bool value) {
  SetFlag(PassKeys::Indexed(kCollectVideo, level), value);
}
void Board_BattlePass::SetCollectedVip(int level, bool value) { SetFlag(PassKeys::Indexed(kCollectVip, level), value); }

// Either flag opens the VIP row. SetVipUnlocked writes only the one-season flag, so clearing it
// does not close a row that was unlocked forever.
bool Board_BattlePass::IsVipUnlocked() { return IsVipUnlockedForever() || Flag(kOneSeasonVip); }
void Board_BattlePass::SetVipUnlocked(bool value) { SetFlag(kOneSeasonVip, value); }
bool Board_BattlePass::IsVipUnlockedForever() { return Flag("BATTLEPASS_VIP_UNLOCKED"); }
void Board_BattlePass::SetVipUnlockedForever(bool value) { SetFlag("BATTLEPASS_VIP_UNLOCKED", value); }

bool Board_BattlePass::IsSeasonOpen() { return Season().IsOpen(); }
void Board_BattlePass::SetSeasonOpen(bool value) { Season().SetOpen(value); }
// "Close" in this pair means the paused state of PassSeason. CloseSeason is a separate operation
// that calls Close().
bool Board_BattlePass::IsSeasonClose() { return Season().IsPaused(); }
void Board_BattlePass::SetSeasonClose(bool value) { Season().SetPaused(value); }
bool Board_BattlePass::IsTimeSpecExpired() { return Season().IsExpired(); }
bool Board_BattlePass::IsSeasonStarted() { return Season().IsPauseOver(); }
void Board_BattlePass::CloseSeason() { Season().Close(); }
void Board_BattlePass::StartSeason() { Season().Start(); }
double Board_BattlePass::SecondsLeft() { return Season().SecondsLeft(); }

void Board_BattlePass::ResetSeason() {
  // The season clock restarts at the current time, so the new season is measured from this reset.
  MyLibrary::UpdateSystemTimeSaved(Season().seasonClock);
  SetVipUnlocked(false);
  SetTotalKillsCountOld(0);
  SetTotalKillsCount(0);
  SetIndexUnlocked(-1);  // clears every level's collect flags
}

bool Board_BattlePass::CheckSeasonOpening() { return Season().Check(); }

void Board_BattlePass::ClearDatas() {
  // Has to be read before ResetSeason, which clears the one-season flag. The last line then
  // restores VIP access.
  const bool vipOpen = IsVipUnlocked();
  SetSeasonOpen(true);
  SetSeasonClose(false);
  ResetSeason();
  SetVipUnlocked(vipOpen);
}

bool Board_BattlePass::hasGet() {
  const int reached = IndexUnlocked();
  const bool vipOpen = IsVipUnlocked();
  // With nothing unlocked, reached is -1 and the loop does not run. The upper limit keeps an index
  // past the last level from asking for flags that do not exist.
  for (int level = 0; level <= std::min(reached, kLevels - 1); ++level) {
    // The free and the video reward count separately, so collecting just one of them still leaves
    // something to get. The VIP reward counts only while that row is open.
    if (!IsCollectedFree(level) || !IsCollectedVideoFree(level)) return true;
    if (vipOpen && !IsCollectedVip(level)) return true;
  }
  return false;
}

int Board_BattlePass::DailyShowPromoIAP() { return PlayerPreferences::GetInt("IsDailyPromoIAP", 0); }
void Board_BattlePass::SetDailyShowPromoIAP(int value) { PlayerPreferences::SetInt("IsDailyPromoIAP", value); }
bool Board_BattlePass::IsBattlePassGetFreePremium() { return Flag("IS_GET_FREE_PREMIUM_BATTLEPASS"); }
void Board_BattlePass::SetBattlePassGetFreePremium(bool value) { SetFlag("IS_GET_FREE_PREMIUM_BATTLEPASS", value); }

bool Board_BattlePass::TakeFreePremium() {
  // Granted once the last level, index kLevels - 1, is unlocked, and refused if it was taken
  // before. ResetSeason does not clear the taken flag, so a new season alone does not bring the
  // offer back.
  if (IsBattlePassGetFreePremium() || IndexUnlocked() < kLevels - 1) return false;
  SetBattlePassGetFreePremium(true);
  GameDatas::SetProExpiryDateTime(kFreePremiumSeconds);
  // Marks the premium daily gift as not yet collected, so that it can be claimed under the premium
  // time just granted.
  GameDatas::SetIsCollectPremiumDailyGift(false);
  return true;
}

// Returns a reference so that callers can both read and set the board; it starts as BoardMaps in
// each run.
BoardID& Board_BattlePass::backBoard() { return foundation::RunState<BattlePassStatics>().backBoard; }
