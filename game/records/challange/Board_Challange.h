#pragma once
// The challenge mode as the stage, the results board and the daily reset use it: the four
// challenges' levels, the marks of their five missions, the coin rewards and today's extra
// bonus for finishing all five missions.
#include <array>

#include "game/ui/boards/BoardID.h"

namespace engine {
class Random;
}

class Board_Challange {
 public:
  static constexpr int NumberChallanges = 4;
  static constexpr int NumberMissions = 5;
  static constexpr int costEnergy = 6;
  // Base amounts of the extra bonus kinds: drone cards, ship cards, wing coins, gems.
  static constexpr std::array<int, 4> numberExtraBonus = {12, 6, 10, 30};

  // The board Back opens; BoardMaps again after every Back.
  static BoardID& backBoard();

  // "ChallangeLevel_" + challenge, default 0.
  static int GetChallangeLevel(int index);
  static void SetChallangeLevel(int index, int level);
  // "ChallangeMissionCompleted_" + challenge + "_" + mission is 1.
  static bool IsMissionCompleted(int challange, int mission);
  static void SetMissionCompleted(int challange, int mission, int value);

  // The coin reward of each challenge: 1000 + 200 per level, at most 2000.
  static std::array<int, NumberChallanges> allRewards();
  // The extra bonus of kind 0..3 at the challenge's level, rising 10% a level up to double.
  static int GetExtraBonus(int challange, int kind);
  // The kind (0..3 above) of an extra bonus given as its reward index: 14 drone cards, 15 ship
  // cards, 1 gems, anything else wing coins.
  static int ExtraBonusKind(int rewardIndex);
  // Today's extra bonus as a reward index (14 drone cards, 15 ship cards, 19 wing coins,
  // 1 gems); drawn and stored when not drawn yet ("ChallangeIndexExtraBonus" -1).
  static int IndexExtraBonus();
  static void SetIndexExtraBonus(int value);
  // The daily renewal: a new extra bonus, and every mission mark cleared; levels stay.
  static void Renew();

  // Where the draws come from; the engine's global source unless a test sets its own.
  static engine::Random*& drawSource();
};
