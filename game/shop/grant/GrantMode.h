#pragma once
// How each granting board's reward grant differs: where its VIP points go, whether it pays the
// wallet's coins, gems and energy itself, whether it pays arena medals, and when a bought
// product's VIP points are handed on. One row per board; a board looks its row up by name.
#include <string_view>

enum class VipMode {
  Immediate,  // straight into the VIP points, no level check
  Deferred,   // pending while the reward cover is open, handed on when it closes
  None,       // the board never grants VIP points
};

enum class ProductPoints {
  None,          // the board sells nothing, or hands the points on itself
  AtCoverClose,  // added to the pending points when the cover closes
  AfterGrant,    // handed on right after the grant
};

struct GrantMode {
  VipMode vip = VipMode::Immediate;
  bool currencies = true;    // coins, gems and energy are granted and announced
  bool arenaMedals = false;  // arena medals are granted
  ProductPoints productPoints = ProductPoints::None;
};

enum class GrantBoard {
  Board_Vip,
  Popup_HolidayGift,
  Popup_WatchVideosOld,
  Board_Maps,
  Board_BattlePass,
  Board_BattlePassPro,
  Board_EventSeasonPass,
  BoardGiftCode,
  Popup_PremiumDailyRewards,
  Gift_Pack,
  Board_Endgame,
  Board_QuestRewards,
  Board_GiftLogin,
  Shop_Gifts,
  Popup_WeekSales,
  ShipBuffetPack,
  ItemBuffetPack,
  ShipSalePack,
  TimeFreeRewardPack,
  Board_PVP,
  Count
};

const GrantMode& GrantModeOf(GrantBoard board);
// The board's name as written above ("Board_Vip").
std::string_view GrantBoardName(GrantBoard board);
