#pragma once
// What the match lobby keeps for the whole process and the match rooms read: the board Back
// opens, the energy price of a tournament match, and the hunter ladder (a track of 12 points
// walked one duel win at a time, three chances, a reward on every odd point, open from
// Wednesday 00:00 to Tuesday 00:00 local time). The lobby board itself is Board_PVPView.
//
//   if (Board_PVP::SeasonDies() > 2) ShowNoChance();
//   int rivals = Board_PVP::GetHunterRankOpponent(pvpRank);
#include <array>
#include <string>

#include "game/foundation/time/DateTime.h"
#include "game/ui/boards/BoardID.h"

class Board_PVP {
 public:
  static constexpr int costEnergy = 15;
  static constexpr int kHunterPoints = 12;
  static constexpr int kHunterChances = 3;
  static constexpr const char* kSeasonProgressKey = "HunterSeasonProgress";
  static constexpr const char* kSeasonDiesKey = "HunterSeasonDies";
  static constexpr const char* kCollectKey = "HunterCollectProgress";

  // The reward of odd point 2 x r + 1: its reward index (Shop_Pack order), amount and icon scale.
  struct HunterReward {
    int index;
    int value;
    float scale;
  };
  static constexpr std::array<HunterReward, 6> kHunterRewards{
      {{23, 100, 1.0f}, {0, 10000, 1.0f}, {14, 10, 0.6f}, {1, 100, 1.0f}, {15, 10, 0.6f}, {18, 10, 0.8f}}};

  // Where Back goes (the home board unless a caller set another).
  static BoardID& backBoard();
  // The room number typed for joining a solo room, as typed (checked before it becomes a path).
  static std::string& roomId();

  // Duel wins on the track, and duels lost (chances used); never reset.
  static int SeasonProgress();
  static void SetSeasonProgress(int value);
  static int SeasonDies();
  static void SetSeasonDies(int value);
  // True once the reward of track point `index` was collected.
  static bool IsCollected(int index);
  static void SetCollected(int index);

  // The rank the hunter's rivals come from, by the track position: one below the player's at
  // the start, the player's own at 1 and 2, one above at 3 and 4, two above from 5 on (0 to 9).
  static int GetHunterRankOpponent(int playerRank);

  // What play does on the hunter panel, in this order of checks.
  enum class HunterPlay { NoChance, Completed, Search, Closed };
  static HunterPlay CheckHunterPlay(bool isInTimeHunter);

  // The ladder is closed on Tuesdays (of the local clock of `localNow`).
  static bool IsInTimeHunter(DateTime localNow);
  // "Start in: " and the time to tomorrow 00:00 on a Tuesday, else "End in: " and the time
  // to the coming Tuesday 00:00.
  static std::string GetHunterSeasonText(DateTime localNow);
};
