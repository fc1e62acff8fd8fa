/*
 * Gives an ad position its reported name, using the enum value as the index into a table.
 */
#include "game/records/analytics/AdPos.h"

#include "game/records/analytics/EnumNames.h"

namespace {
// The order must follow the enum, as nothing else links them: Penalty is 18 and reads the
// nineteenth name.
constexpr std::array<std::string_view, 19> kNames{
    "XCoins",     "SupplyGift", "Reborn",     "OpenBox",      "QuestBonus", "XTimeRewards", "FreeGems",
    "BonusDay",   "BattlePass", "Inrerest",   "FreeBooster",  "FreeItems",  "FreeDevices",  "FreeCards",
    "ShopEnergy", "QuestVideo", "BoardItems", "BonusOpenBox", "Penalty"};
}  // namespace

std::string_view ToString(AdPos position) { return EnumName(kNames, position); }
