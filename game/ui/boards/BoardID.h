#pragma once
// The boards of the game and the ways one can be opened. The name of a board identifier is
// also its key in the board manager's tables ("BoardHome" for BoardID::BoardHome).
#include <cstdint>
#include <string>

enum class BoardID : std::int32_t {
  None = 0,
  BoardHome = 1,
  BoardUpgrades = 2,
  BoardPlayers = 3,
  BoardDrones = 4,
  BoardMaps = 5,
  BoardStage = 6,
  BoardPause = 7,
  BoardEndgame = 8,
  BoardReborn = 9,
  BoardDevices = 10,
  BoardFusion = 11,
  BoardSettings = 12,
  BoardShopEnergy = 13,
  BoardCards = 14,
  BoardDropItems = 15,
  BoardQuest = 16,
  BoardShopBig = 17,
  BoardQuestRewards = 18,
  BoardBattlePass = 19,
  BoardSelectBoss = 20,
  BoardFightBoss = 21,
  BoardBeginPlay = 22,
  BoardVip = 23,
  BoardLogIn = 24,
  BoardChallange = 25,
  BoardSurvival = 26,
  BoardObstacle = 27,
  BoardUserProfile = 28,
  BoardRebornIAP = 29,
  BoardArena = 30,
  BoardPvP = 31,
  BoardChapters = 32,
  BoardCombo = 33,
  BoardEvent1 = 34,
  BoardRanks = 35,
  BoardWinnerBenefits = 36,
  BoardBattlePass2 = 37,
  BoardTradeDevices = 38,
  BoardMiniCombo = 39,
};

inline constexpr int kBoardIDCount = 40;

// The identifier's name; a value outside the enumeration reads as its number.
std::string ToString(BoardID id);

enum class LoadBoardMode : std::int32_t {
  Single = 0,    // closes the top board first
  Additive = 1,  // in front of the single boards
  PopUp = 2,     // in front of everything
};

std::string ToString(LoadBoardMode mode);
