/*
 * Holds a fixed table of grant rules and names, one row per board, that the two lookups read by
 * the board's enum value.
 */
#include "game/shop/grant/GrantMode.h"

#include <array>
#include <cstddef>

namespace {

struct BoardRow {
  std::string_view name;
  GrantMode mode;
};

// Takes the defaults of GrantMode: points at once, currencies paid, no arena medals, no product
// points.
constexpr GrantMode kVipImmediate{};
constexpr GrantMode kVipDeferred{VipMode::Deferred, true, false, ProductPoints::None};

// Rows must stand in the order of GrantBoard, because the lookup uses the position and never
// compares names. A row in the wrong place would give two boards each other's rules. The names
// also form the keys of stored pending rewards, so changing one cuts off what was saved under it.
constexpr std::array<BoardRow, static_cast<std::size_t>(GrantBoard::Count)> kBoards{{
    {"Board_Vip", kVipImmediate},
    {"Popup_HolidayGift", kVipImmediate},
    {"Popup_WatchVideosOld", kVipImmediate},
    {"Board_Maps", kVipImmediate},
    {"Board_BattlePass", kVipImmediate},
    {"Board_BattlePassPro", kVipImmediate},
    {"Board_EventSeasonPass", kVipImmediate},
    {"BoardGiftCode", kVipImmediate},
    {"Popup_PremiumDailyRewards", kVipImmediate},
    {"Gift_Pack", kVipImmediate},
    // The results board adds the coins, gems and energy of its gifts itself.
    {"Board_Endgame", {VipMode::Immediate, false, true, ProductPoints::None}},
    {"Board_QuestRewards", kVipDeferred},
    {"Board_GiftLogin", kVipDeferred},
    {"Shop_Gifts", {VipMode::Deferred, true, false, ProductPoints::AtCoverClose}},
    {"Popup_WeekSales", {VipMode::Deferred, true, false, ProductPoints::AtCoverClose}},
    {"ShipBuffetPack", {VipMode::Deferred, true, false, ProductPoints::AfterGrant}},
    {"ItemBuffetPack", {VipMode::Deferred, true, false, ProductPoints::AfterGrant}},
    {"ShipSalePack", {VipMode::Deferred, true, false, ProductPoints::AfterGrant}},
    {"TimeFreeRewardPack", {VipMode::None, true, false, ProductPoints::None}},
    // The match lobby's hunter track; its match medals are the board's own.
    {"Board_PVP", {VipMode::None, true, false, ProductPoints::None}},
}};

// The index is not checked, so Count must not be passed.
const BoardRow& Row(GrantBoard board) { return kBoards[static_cast<std::size_t>(board)]; }

}  // namespace

const GrantMode& GrantModeOf(GrantBoard board) { return Row(board).mode; }
std::string_view GrantBoardName(GrantBoard board) { return Row(board).name; }
