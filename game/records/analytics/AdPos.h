#pragma once
// The place in the game that asks for a rewarded video. It travels with the request and is
// reported by both analytics channels once the video was watched; it never changes how a
// video is shown or granted. The names are sent as written, `Inrerest` included.
#include <string_view>

enum class AdPos {
  XCoins = 0,         // results board, doubling the stage's coins
  SupplyGift = 1,     // supply-gift spinner and the older supply-gift popup
  Reborn = 2,         // revive board
  OpenBox = 3,        // key boxes, a free opening
  QuestBonus = 4,     // daily quests, a quest's video bonus
  XTimeRewards = 5,   // login board, doubling the idle time rewards
  FreeGems = 6,       // gem shop, time-reward speed-up, winner benefits
  BonusDay = 7,       // login calendar, a day with its video bonus
  BattlePass = 8,     // free rewards of both battle passes
  Inrerest = 9,       // the campaign map's interest offer
  FreeBooster = 10,   // booster and ability-chance popups
  FreeItems = 11,     // market, free resource pack
  FreeDevices = 12,   // market, free device pack
  FreeCards = 13,     // market, free drone-card pack
  ShopEnergy = 14,    // energy shop and popup, premium offer progress
  QuestVideo = 15,    // daily quests, the watch-a-video quest
  BoardItems = 16,    // droid board, a droid without a gem price
  BonusOpenBox = 17,  // key boxes, bonus after an opening
  Penalty = 18,       // clock-cheat penalty popup
};

// The value name, or "" for a number outside the table.
std::string_view ToString(AdPos position);
