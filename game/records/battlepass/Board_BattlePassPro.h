#pragma once
// The mission battle pass's model: 67 levels climbed with mission points, five daily missions,
// six weekly ones (three open only with the season's VIP row) and one purchase mission; a
// 30-day season and a pause. All of it reads and writes the device store at once, so the
// results board, the store and the daily reset call it without the board being loaded.
#include <array>
#include <string_view>

#include "game/records/bundles/Shop_Pack.h"
#include "game/ui/boards/BoardID.h"

struct PassSeason;

class Board_BattlePassPro {
 public:
  // One mission as stored under its index: 0 to 4 daily, 1000 to 1005 weekly, 10000 purchase.
  struct BattlePassMission {
    int Index = 0;
    bool IsUnlock = false;  // open without the VIP row
    bool IsDone = false;    // claimed
    int Point = 0;          // progress, not capped at the target
    int ID = -1;            // ship (10001 up), drone (20001 up) or talent stat (5 up); 0 for purchases
    int Type = 0;           // 1, 2, 3 daily ship, drone, talent; -1 to -4 weekly; 0 purchase
  };

  static constexpr int MaxLevel = 67;
  static constexpr double timeToReset = 2592000;  // a season, in seconds
  static constexpr double timeToStart = 126800;   // the pause between seasons
  static constexpr int NumberDailyMissions = 5;
  static constexpr int NumberWeekMissions = 6;
  static constexpr int kFirstWeekMission = 1000;
  static constexpr int kPurchaseMission = 10000;
  static constexpr int kMaxStoredPoints = 1000000;
  static constexpr std::string_view KeyWeekTime = "BATTLE_PASS_WEEK_TIME";
  // Targets and points by mission kind slot (GetValue).
  static constexpr std::array<int, 8> allValueMissions = {2500, 8, 30, 15000, 8000, 20, 100, 1};
  static constexpr std::array<int, 8> allPointMissions = {150, 150, 150, 600, 400, 400, 400, 3000};

  // ---- level rewards ----
  static constexpr int idShipReward = 10022;  // the ship given at completion
  static constexpr std::array<int, 16> allCoinPoints = {4000,  6000,  8000,  10000, 12000, 15000, 18000, 20000,
                                                        23000, 25000, 28000, 30000, 33000, 35000, 40000, 50000};
  static constexpr std::array<int, 11> allGemPoints = {50, 65, 80, 80, 100, 100, 125, 125, 150, 150, 250};
  // The reward of level index `index`: gems every sixth level, coins otherwise; the VIP row
  // gives three times the free amount.
  static Shop_Pack GetBPRewards(int index, bool isFree);

  // ---- missions ----
  static BattlePassMission GetMissionInfo(int index);
  static void SetMissionInfo(int index, const BattlePassMission& mission);
  // The kind slot of a mission: its target is allValueMissions[slot], its points allPointMissions[slot].
  static int GetSlot(int index, int type);
  static int GetValue(int index, int type) { return allValueMissions[GetSlot(index, type)]; }
  static int GetPoints(int index, int type) { return allPointMissions[GetSlot(index, type)]; }
  // Open without the VIP row, or the row is bought.
  static bool IsOpen(const BattlePassMission& mission);
  static void ResetDailyMissions();
  static void ResetWeekMissions();
  static void ResetIAPMissions();
  // The daily renewal, once missions were drawn.
  static void CheckDailyReset();
  // Weekly missions are due a redraw: no renewal moment stored, or it has passed.
  static bool IsWeekRenewalDue();
  static int WeekCount();
  static void SetWeekCount(int value);

  // ---- progress reports ----
  static void SetKillCount(int idShip, int killCount);
  static void SetDroneSkillLaunchCount(int idDrone, int count);
  // idTalent counts among the talents from 0; the mission holds its stat index.
  static void SetTalentLaunchCount(int idTalent, int count);
  static void SetIAPCount();

  // Claims a mission and adds its points; a claimed mission does nothing.
  static void ClaimMission(int index, int points);
  // Draws a new subject for one mission; false (nothing changed) when there is no other.
  static bool ResetMission(int index);
  // Gem price of a redraw by the mission's points.
  static int GetCostChange(int index, int reward);
  // An open, unclaimed mission has reached its target.
  static bool IsHasMissionDone();

  // ---- points and levels ----
  static int CurrentBattlePassPoints();
  static void SetCurrentBattlePassPoints(int value);
  static int CurrentLevel();
  // Below 67 also clears the collect flags of the levels above.
  static void SetCurrentLevel(int value);
  // Cumulative points to reach level index `index`.
  static int GetLevelUpPoints(int index);
  static int GetLevelBattlePass(int points);
  static bool IsLevelUp();
  static bool IsBoughtBattlePassVipPack();
  static void SetBoughtBattlePassVipPack(bool value);

  // ---- collect flags, per level index ----
  static bool IsCollectedFree(int level);
  static bool IsCollectedVideoFree(int level);
  static bool IsCollectedVip(int level);
  static void SetCollectedFree(int level, bool value);
  static void SetCollectedVideoFree(int level, bool value);
  static void SetCollectedVip(int level, bool value);

  // ---- the season machine ----
  static bool IsOpenTime();
  static void SetOpenTime(bool value);
  static bool IsPreTime();
  static void SetPreTime(bool value);
  static bool IsTimeSpecExpired();
  static bool IsSeasonStarted();
  static void CloseSeason();
  static void StartSeason();
  // Zero points and level, no VIP row, no collect flags, and every mission drawn anew.
  static void ResetSeason();
  static bool CheckSeasonOpening();
  static double SecondsLeft();
  static const PassSeason& Season();

  // ---- the board's openers ----
  // The board Back returns to; set by the opener, back to the map when the board closes.
  static BoardID& backBoard();
  // The tab the board shows: 0 levels, 1 missions; set by the opener and the tab buttons.
  static int& currentTab();
};
