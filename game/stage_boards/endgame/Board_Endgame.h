#pragma once
// The results board. Here its hand-off record, the static fields a stage writes before it
// leaves for the results scene (on defeat and on victory), and its mission measure.
#include <array>
#include <memory>

class Board_Endgame {
 public:
  using UseItems = std::array<bool, 4>;
  using DroneSkillCount = std::array<int, 2>;

  // ---- the results hand-off record ----
  static bool& victory();
  static bool& luckyStar();
  static int& starGetCount();
  static int& starCount();
  static int& supplyCount();
  static int& supplyGetCount();
  static int& killCount();
  static int& countEnemies();
  static int& stageIndex();
  static int& stageMode();
  static int& coinRewarded();
  static int& survivalPoints();  // held with the survival score offset still added
  static int& arenaPoints();
  static int& droneExpRewarded();
  static int& countVideoBox();
  static int& countDeviceBox();
  static int& countDroneCard();
  static int& countCoinEvent();
  // Shared with the run statistics, not copied: the board sees what is still set.
  static std::shared_ptr<UseItems>& listUseItems();
  static std::shared_ptr<DroneSkillCount>& droneSkillCount();

  // -1 plus the number of the stage's three star thresholds that `_count` reaches, each a
  // share of `_maxCount` by the stage's kind and difficulty mode; a star branch stage (even
  // index) has the thresholds 1, 2 and 3. The stage is the one being played.
  static int GetMissionCompleted(int _count, int _maxCount);
};
