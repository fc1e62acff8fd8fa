/*
 * Turns claimed missions into points and points into levels. Claiming marks a mission done, adds
 * its points and stores the level the new total reaches; storing a level clears the collect flags
 * above it. Level thresholds are computed from cost bands instead of being listed one by one. The
 * season calls forward to one PassSeason, which is handed ResetSeason to run when a new season
 * begins. The return board and the current tab are held in run state, apart from the stored
 * progress.
 */
#include "game/records/battlepass/Board_BattlePassPro.h"

#include <algorithm>
#include <string>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/battlepass/PassKeys.h"
#include "game/records/battlepass/PassSeason.h"

namespace {

using PassKeys::Flag;
using PassKeys::SetFlag;
constexpr auto Key = &PassKeys::Indexed;

constexpr std::string_view kCollectFree = "BATTLEPASS_PRO_COLLECT_FREE";
constexpr std::string_view kCollectVideo = "BATTLEPASS_PRO_COLLECT_VIDEO_FREE";
constexpr std::string_view kCollectVip = "BATTLEPASS_PRO_COLLECT_VIP";

void ClearCollectFlags(int fromLevel) {
  PassKeys::ClearFlags({kCollectFree, kCollectVideo, kCollectVip}, fromLevel, Board_BattlePassPro::MaxLevel);
}

struct BattlePassProStatics {
  BoardID backBoard = BoardID::BoardMaps;
  int currentTab = 0;
};

// Level-cost bands: the last 1-based level of each band and what each of its levels costs.
constexpr std::array<int, 11> kBandBounds = {6, 12, 18, 24, 30, 36, 42, 48, 54, 60, 68};
// Read in step with kBandBounds: levels 1 to 6 cost 100 each, 7 to 12 cost 150. A new band needs
// an entry in both arrays, with the bounds still rising.
constexpr std::array<int, 11> kBandCosts = {100, 150, 200, 250, 300, 300, 350, 350, 400, 400, 450};
constexpr int kCostBeyondBands = 450;

}  // namespace

// Built on first use and shared by the season methods. The four names are store keys, so a changed
// spelling would no longer find a saved season. ResetSeason is only passed by address here and
// calls Season() itself later.
const PassSeason& Board_BattlePassPro::Season() {
  static const PassSeason season{"BATTLEPASS_OPEN_TIME",
                                 "BATTLEPASS_PRE_TIME",
                                 "BATLLEPASS_PRO_TIME_END_SEASON",
                                 "BATLLEPASS_PRO_TIME_START_SEASON",
                                 timeToReset,
                                 timeToStart,
                                 &ResetSeason};
  return season;
}

BoardID& Board_BattlePassPro::backBoard() { return foundation::RunState<BattlePassProStatics>().backBoard; }
int& Board_BattlePassPro::currentTab() { return foundation::RunState<BattlePassProStatics>().currentTab; }

// Works on the 1-based level. Level 12 reads gem entry 2, 80 gems; level 66 would read entry 11,
// so it is held at entry 10, 250 gems.
Shop_Pack Board_BattlePassPro::GetBPRewards(int index, bool isFree) {
  const int level = index + 1, times = isFree ? 1 : 3;
  const auto at = [](const auto& table, int i) { return table[static_cast<std::size_t>(i)]; };
  if (level % 6 == 0) return Shop_Pack::Of({{Shop_Pack::Gems, times * at(allGemPoints, std::min(level / 6, 10))}});
  // Coins rise within a group of six and drop back after its gem level: level 5 reads entry 4
  // (12000), level 7 reads entry 1 (6000). The last level skips the formula and takes the final
  // entry, 50000.
  const int coins =
      index < MaxLevel - 1 ? at(allCoinPoints, std::min(level / 6 + level % 6 - 1, 15)) : allCoinPoints.back();
  return Shop_Pack::Of({{Shop_Pack::Gcoins, times * coins}});
}

Board_BattlePassPro::BattlePassMission Board_BattlePassPro::GetMissionInfo(int index) {
  BattlePassMission mission;
  mission.Index = index;
  mission.IsUnlock = Flag(Key("BATTLEPASS_MISSION_UNLOCK", index));
  mission.IsDone = Flag(Key("BATTLEPASS_MISSION_DONE", index));
  mission.Point = PlayerPreferences::GetInt(Key("BATTLEPASS_MISSION_POINT", index), 0);
  mission.ID = PlayerPreferences::GetInt(Key("BATTLEPASS_MISSION_ID", index), -1);
  mission.Type = PlayerPreferences::GetInt(Key("BATTLEPASS_MISSION_TYPE", index), 0);
  return mission;
}

void Board_BattlePassPro::SetMissionInfo(int index, const BattlePassMission& mission) {
  SetFlag(Key("BATTLEPASS_MISSION_UNLOCK", index), mission.IsUnlock);
  SetFlag(Key("BATTLEPASS_MISSION_DONE", index), mission.IsDone);
  PlayerPreferences::SetInt(Key("BATTLEPASS_MISSION_POINT", index), mission.Point);
  PlayerPreferences::SetInt(Key("BATTLEPASS_MISSION_ID", index), mission.ID);
  PlayerPreferences::SetInt(Key("BATTLEPASS_MISSION_TYPE", index), mission.Type);
}

// The purchase test comes first because index 10000 would also pass the weekly one. Types not
// named here fall to the talent slots: 2 for daily, 6 for weekly.
int Board_BattlePassPro::GetSlot(int index, int type) {
  if (index >= kPurchaseMission) return 7;
  if (index >= kFirstWeekMission) {
    if (type == -3) return 5;
    if (type == -2) return 4;
    if (type == -1) return 3;
    return 6;
  }
  if (type == 2) return 1;
  if (type == 1) return 0;
  return 2;
}

bool Board_BattlePassPro::IsOpen(const BattlePassMission& mission) {
  return mission.IsUnlock || IsBoughtBattlePassVipPack();
}

// WeekCount reads -1 until it is first set, so before then this draws nothing.
void Board_BattlePassPro::CheckDailyReset() {
  if (WeekCount() >= 0) ResetDailyMissions();
}

// The seconds run from the stored moment to now, so they are negative while the renewal lies
// ahead.
bool Board_BattlePassPro::IsWeekRenewalDue() {
  return !MyLibrary::ReadSavedMoment(KeyWeekTime) || MyLibrary::GetTotalSecondsTravelTime(KeyWeekTime) >= 0;
}

int Board_BattlePassPro::WeekCount() { return PlayerPreferences::GetInt("BATTLE_PASS_WEEK_COUNT", -1); }
void Board_BattlePassPro::SetWeekCount(int value) { PlayerPreferences::SetInt("BATTLE_PASS_WEEK_COUNT", value); }

// The done flag is what makes a repeated claim pay nothing. The target is not tested here: the
// caller decides when a claim is due and what it brings.
void Board_BattlePassPro::ClaimMission(int index, int points) {
  BattlePassMission mission = GetMissionInfo(index);
  if (mission.IsDone) return;
  mission.IsDone = true;
  SetMissionInfo(index, mission);
  SetCurrentBattlePassPoints(CurrentBattlePassPoints() + points);
  SetCurrentLevel(GetLevelBattlePass(CurrentBattlePassPoints()));
}

int Board_BattlePassPro::GetCostChange(int /*index*/, int reward) {
  if (reward < 101) return 30;
  if (reward < 251) return 50;
  return 80;
}

int Board_BattlePassPro::CurrentBattlePassPoints() { return PlayerPreferences::GetInt("BATTLEPASS_PRO_POINTS_NOW", 0); }
void Board_BattlePassPro::SetCurrentBattlePassPoints(int value) {
  PlayerPreferences::SetInt("BATTLEPASS_PRO_POINTS_NOW", std::min(value, kMaxStoredPoints));
}
int Board_BattlePassPro::CurrentLevel() { return PlayerPreferences::GetInt("BATTLEPASS_PRO_LV", -1); }
void Board_BattlePassPro::SetCurrentLevel(int value) {
  PlayerPreferences::SetInt("BATTLEPASS_PRO_LV", value);
  if (value < MaxLevel) ClearCollectFlags(value + 1);
}

// Sums the whole bands below the index, then the part of its own band. Index 7 is level 8: 600 for
// the first band plus 150 * (7 - 6 + 1) gives 900. Index 5 ends a band, so the next one adds zero
// to 600.
int Board_BattlePassPro::GetLevelUpPoints(int index) {
  if (index < 0) return 0;
  int total = 0, previous = 0;
  for (std::size_t band = 0; band < kBandBounds.size(); ++band) {
    if (index + 1 < kBandBounds[band]) return total + kBandCosts[band] * (index - previous + 1);
    total += kBandCosts[band] * (kBandBounds[band] - previous);
    previous = kBandBounds[band];
  }
  return index < 68 ? total : total + kCostBeyondBands * (index - 68 + 1);
}

// Results run from -1 to MaxLevel, one past the last level index: 19950 points give 66 and 20400
// give 67, the finished pass. Below that the first threshold not reached decides: 600 points stop
// at index 6 (750) and return 5.
int Board_BattlePassPro::GetLevelBattlePass(int points) {
  if (points >= GetLevelUpPoints(MaxLevel - 1)) return points < GetLevelUpPoints(MaxLevel) ? MaxLevel - 1 : MaxLevel;
  for (int i = 0; i < MaxLevel; ++i)
    if (points < GetLevelUpPoints(i)) return i - 1;
  return MaxLevel - 1;
}

bool Board_BattlePassPro::IsLevelUp() { return CurrentLevel() < GetLevelBattlePass(CurrentBattlePassPoints()); }
bool Board_BattlePassPro::IsBoughtBattlePassVipPack() { return Flag("BATTLEPASS_PRO_VIP_UNLOCKED"); }
void Board_BattlePassPro::SetBoughtBattlePassVipPack(bool value) { SetFlag("BATTLEPASS_PRO_VIP_UNLOCKED", value); }

bool Board_BattlePassPro::IsCollectedFree(int level) { return Flag(Key(kCollectFree, level)); }
bool Board_BattlePassPro::IsCollectedVideoFree(int level) { return Flag(Key(kCollectVideo, level)); }
bool Board_BattlePassPro::IsCollectedVip(int level) { return Flag(Key(kCollectVip, level)); }
void Board_BattlePassPro::SetCollectedFree(int level, bool value) { SetFlag(Key(kCollectFree, level), value); }
void Board_BattlePassPro::SetCollectedVideoFree(int level, bool value) { SetFlag(Key(kCollectVideo, level), value); }
void Board_BattlePassPro::SetCollectedVip(int level, bool value) { SetFlag(Key(kCollectVip, level), value); }

bool Board_BattlePassPro::IsOpenTime() { return Season().IsOpen(); }
void Board_BattlePassPro::SetOpenTime(bool value) { Season().SetOpen(value); }
bool Board_BattlePassPro::IsPreTime() { return Season().IsPaused(); }
void Board_BattlePassPro::SetPreTime(bool value) { Season().SetPaused(value); }
bool Board_BattlePassPro::IsTimeSpecExpired() { return Season().IsExpired(); }
bool Board_BattlePassPro::IsSeasonStarted() { return Season().IsPauseOver(); }
void Board_BattlePassPro::CloseSeason() { Season().Close(); }
void Board_BattlePassPro::StartSeason() { Season().Start(); }
bool Board_BattlePassPro::CheckSeasonOpening() { return Season().Check(); }
double Board_BattlePassPro::SecondsLeft() { return Season().SecondsLeft(); }

// Restamps the clock so the new season counts from now. With the VIP row gone, redrawn missions
// depend on their own IsUnlock again.
void Board_BattlePassPro::ResetSeason() {
  MyLibrary::UpdateSystemTimeSaved(Season().seasonClock);
  SetBoughtBattlePassVipPack(false);
  SetCurrentBattlePassPoints(0);
  SetCurrentLevel(-1);  // clears every level's collect flags
  ResetDailyMissions();
  ResetWeekMissions();
  ResetIAPMissions();
}
