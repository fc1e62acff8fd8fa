/*
 * Decides whether the next point of a stat may be bought, and books the purchase. The check reads
 * the stored points, the order of the stats, the VIP level and the balance, and returns the first
 * obstacle it meets. A purchase runs that same check before it touches the coins or the points, so
 * a refusal changes nothing.
 */
#include "game/upgrades/drop_items/DropItemPurchase.h"

#include <vector>

#include "game/foundation/store/GameDatas.h"
#include "game/records/items/Board_Items.h"
#include "game/ship/droids/Droid_Data_Balance.h"

namespace DropItemPurchase {

namespace {

constexpr int kFivePoints = 5;

int ListSize(int tab, int stat) {
  const auto& all = Board_Items::AllStatAmounts();
  const auto t = all.find(tab);
  if (t == all.end()) return 0;
  const auto s = t->second.find(stat);
  return s == t->second.end() ? 0 : static_cast<int>(s->second.size());
}

}  // namespace

bool IsLevelled(int tab, int stat) { return Board_Items::GetCostUpgrade(tab, stat, 1) > 0; }

bool IsCompleted(int tab, int stat, int points) {
  if (!IsLevelled(tab, stat)) return points >= 1;
  // The list must hold exactly five entries. A longer one never completes, however many points are
  // stored.
  return points >= kFivePoints && ListSize(tab, stat) == kFivePoints;
}

Refusal Check(int tabPosition, int tab, int stat) {
  const int points = Board_Items::GetStatPoints(tab, stat);
  if (IsCompleted(tab, stat, points)) return Refusal::Completed;
  // Order and VIP level guard only the first point; later points depend on the price alone.
  if (points < 1) {
    if (!Board_Items::IsBuyableByOrder(tab, stat)) return Refusal::OutOfOrder;
    if (GameDatas::PlayerVipLevel() < Board_Items::GetVipUnlock(tabPosition, stat)) return Refusal::VipTooLow;
  }
  if (GameDatas::WingCoins() < Board_Items::GetCostUpgrade(tab, stat, points)) return Refusal::NotEnoughCoins;
  return Refusal::None;
}

Refusal Buy(int tabPosition, int tab, int stat) {
  const Refusal refusal = Check(tabPosition, tab, stat);
  if (refusal != Refusal::None) return refusal;
  // The price belongs to the points held before the purchase, so it is read and paid before the
  // new count is stored.
  const int points = Board_Items::GetStatPoints(tab, stat);
  GameDatas::SetWingCoins(GameDatas::WingCoins() - Board_Items::GetCostUpgrade(tab, stat, points));
  Board_Items::SetStatPoints(tab, stat, points + 1);
  if (tab >= Board_Items::kFirstDroid && points == 0 && stat == 0 && !Droid_Data_Balance::IsBought(tab))
    Droid_Data_Balance::SetBought(tab);
  return Refusal::None;
}

Pips PipsOf(int tab, int stat, int points) {
  Pips pips{"", points};
  if (points > kFivePoints - 1 && ListSize(tab, stat) > kFivePoints) {
    pips.levelText = "Lvl " + std::to_string(points / kFivePoints + 1);
    pips.lit = points % kFivePoints;
  }
  return pips;
}

}  // namespace DropItemPurchase
