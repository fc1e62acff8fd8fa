/*
 * Turns board ids and open modes into text, falling back to the number for a value without a name.
 */
#include "game/ui/boards/BoardID.h"

#include <array>
#include <string_view>

namespace {

// Indexed by the enum's value, so the order must match BoardID. A new id needs kBoardIDCount
// raised and its name at the same place here; a slot left out at the end would hold an empty name.
constexpr std::array<std::string_view, kBoardIDCount> kNames = {
    "None",
    "BoardHome",
    "BoardUpgrades",
    "BoardPlayers",
    "BoardDrones",
    "BoardMaps",
    "BoardStage",
    "BoardPause",
    "BoardEndgame",
    "BoardReborn",
    "BoardDevices",
    "BoardFusion",
    "BoardSettings",
    "BoardShopEnergy",
    "BoardCards",
    "BoardDropItems",
    "BoardQuest",
    "BoardShopBig",
    "BoardQuestRewards",
    "BoardBattlePass",
    "BoardSelectBoss",
    "BoardFightBoss",
    "BoardBeginPlay",
    "BoardVip",
    "BoardLogIn",
    "BoardChallange",
    "BoardSurvival",
    "BoardObstacle",
    "BoardUserProfile",
    "BoardRebornIAP",
    "BoardArena",
    "BoardPvP",
    "BoardChapters",
    "BoardCombo",
    "BoardEvent1",
    "BoardRanks",
    "BoardWinnerBenefits",
    "BoardBattlePass2",
    "BoardTradeDevices",
    "BoardMiniCombo",
};

}  // namespace

std::string ToString(BoardID id) {
  const int value = static_cast<int>(id);
  // A cast id can lie outside the table on either side, so both ends are tested before indexing:
  // 40 and -1 come back as numbers.
  if (value >= 0 && value < kBoardIDCount) return std::string(kNames[static_cast<std::size_t>(value)]);
  return std::to_string(value);
}

std::string ToString(LoadBoardMode mode) {
  switch (mode) {
    case LoadBoardMode::Single: return "Single";
    case LoadBoardMode::Additive: return "Additive";
    case LoadBoardMode::PopUp: return "PopUp";
  }
  return std::to_string(static_cast<int>(mode));
}
