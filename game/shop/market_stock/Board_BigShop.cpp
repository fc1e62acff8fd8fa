/*
 * Holds the market's stock in the player preferences, draws new stock and hands out what is
 * bought. Four numbers are saved for a cell, found by group and position: pack row, percent of the
 * price to pay, takes so far and device count. Draw writes them and the pricing functions read
 * them back, with row -1 for an empty cell and percent 0 for a free one. The timed draw runs on a
 * saved time of its own, next to a saved count of resets. The grants change the player's goods but
 * not the stock, so the caller has to pay first and record the take itself.
 */
#include "game/shop/market_stock/Board_BigShop.h"

#include <algorithm>
#include <memory>

#include "engine/core/Random.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr const char* kResetCountKey = "SHOP_RS_COUNT";
// Positions checked in each group by HasFreeDevice, whatever number of cells the scene has.
constexpr int kCellsWatched = 3;
constexpr int kFreeStock = 2;
constexpr int kFirstDrone = 20001;
constexpr int kShipFromPack = 9900;
constexpr int kDeviceTypes = 5;
// By group, the lowest and highest percent of the price still to pay. Resources at 75 to 90 are
// thus 10 to 25% off, and cards at 4 to 14 are 86 to 96% off.
constexpr std::array<int, 3> kPercentMin{75, 35, 4};
constexpr std::array<int, 3> kPercentMax{90, 65, 14};

// Group and position are joined without a separator: group 1, cell 2 gives "SHOP_PACK_12". Keys
// stay distinct as long as the group is a single digit.
std::string CellKey(const char* prefix, int g, int i) { return prefix + std::to_string(g) + std::to_string(i); }
std::string FreeDevicesKey(int g) { return "FreeDevices" + std::to_string(g); }

// Any row outside 0 to 2 takes the free box's weights; the board passes -1 for it.
const std::vector<int>& DeviceWeights(int row) {
  switch (row) {
    case 0: return Board_BigShop::deviceRate1;
    case 1: return Board_BigShop::deviceRate2;
    case 2: return Board_BigShop::deviceRate3;
    default: return Board_BigShop::deviceRate0;
  }
}

}  // namespace

int Board_BigShop::GetCellIndex(int g, int i) { return PlayerPreferences::GetInt(CellKey("SHOP_PACK_", g, i), -1); }
int Board_BigShop::GetCellSaleOff(int g, int i) { return PlayerPreferences::GetInt(CellKey("SHOP_SALEOFF_", g, i), 0); }
int Board_BigShop::GetCellStockCount(int g, int i) {
  return PlayerPreferences::GetInt(CellKey("SHOP_STOCK_", g, i), 0);
}
int Board_BigShop::GetDeviceCountValue(int g, int i) {
  return PlayerPreferences::GetInt(CellKey("SHOP_DEVICE_VALUE_", g, i), 1);
}
void Board_BigShop::SetCellIndex(int g, int i, int row) { PlayerPreferences::SetInt(CellKey("SHOP_PACK_", g, i), row); }
void Board_BigShop::SetCellSaleOff(int g, int i, int percent) {
  PlayerPreferences::SetInt(CellKey("SHOP_SALEOFF_", g, i), percent);
}
void Board_BigShop::SetCellStockCount(int g, int i, int count) {
  PlayerPreferences::SetInt(CellKey("SHOP_STOCK_", g, i), count);
}
void Board_BigShop::SetDeviceCountValue(int g, int i, int count) {
  PlayerPreferences::SetInt(CellKey("SHOP_DEVICE_VALUE_", g, i), count);
}
int Board_BigShop::FreeDevices(int g) { return PlayerPreferences::GetInt(FreeDevicesKey(g), 0); }
// The default of -1 marks a count that was never set, which ResetDaily tells apart from 0.
int Board_BigShop::resetCount() { return PlayerPreferences::GetInt(kResetCountKey, -1); }
void Board_BigShop::SetResetCount(int count) { PlayerPreferences::SetInt(kResetCountKey, count); }
// The clamp makes an unset count cost the same as 0, and a count of 7 the same as 3.
int Board_BigShop::ResetCost() { return resetCosts[static_cast<std::size_t>(std::clamp(resetCount(), 0, 3))]; }

// Only the first call, on an unset count, gives 0. Later days start at 1 and so at the second
// cost.
void Board_BigShop::ResetDaily() { SetResetCount(resetCount() == -1 ? 0 : 1); }

bool Board_BigShop::HasFreeDevice() {
  for (int g = 0; g < kGroups; ++g)
    for (int i = 0; i < kCellsWatched; ++i)
      if (GetCellIndex(g, i) == -1 || (GetCellSaleOff(g, i) == 0 && GetCellStockCount(g, i) < 1)) return true;
  return false;
}

std::size_t Board_BigShop::TableLength(int g) {
  return g == 0 ? ResourcePacks.size() : g == 1 ? DevicePacks.size() : DronePacks.size();
}

const DataPack& Board_BigShop::PricedPack(int g, int row) {
  // An empty cell's -1 becomes row 0. The table must have at least one row for the clamp to be
  // valid.
  const auto r = static_cast<std::size_t>(std::clamp<int>(row, 0, static_cast<int>(TableLength(g)) - 1));
  return g == 0 ? ResourcePacks[r] : g == 1 ? DevicePacks[r] : DronePacks[r];
}

const DataPack& Board_BigShop::CellPack(int g, int i) {
  const int row = GetCellIndex(g, i);
  if (GetCellSaleOff(g, i) != 0 || g == 1) return PricedPack(g, row);
  // The row is limited by the length of the priced table, so each free table needs at least as
  // many rows.
  const auto r = static_cast<std::size_t>(std::clamp<int>(row, 0, static_cast<int>(TableLength(g)) - 1));
  return g == 0 ? ResourcePacksFree[r] : DronePacksFree[r];
}

int Board_BigShop::CellPrice(int g, int i, const DataPack& pack) {
  const float count = g == 1 ? static_cast<float>(GetDeviceCountValue(g, i)) : 1.f;
  // The fraction is cut off: a price of 50 at 35 percent is 17.5 and costs 17. A result below 1
  // becomes 0, which StockLimit treats as free.
  return static_cast<int>(count * static_cast<float>(pack.packPrice) * static_cast<float>(GetCellSaleOff(g, i)) /
                          100.f);
}

int Board_BigShop::StockLimit(int price, const DataPack& pack) { return price < 1 ? kFreeStock : pack.maxStock; }

int Board_BigShop::GetRandomIndex(const std::vector<int>& weights, engine::Random& random) {
  int total = 0;
  for (int weight : weights) total += weight;
  // With weights 50, 30, 20 and a roll of 60, the running sum passes the roll at 80, giving
  // position 1. A weight of 0 is never chosen, and an empty or all-zero list gives 0.
  const int r = total > 0 ? random.Range(0, total) : 0;
  int sum = 0;
  for (std::size_t position = 0; position < weights.size(); ++position) {
    sum += weights[position];
    if (sum > r) return static_cast<int>(position);
  }
  return 0;
}

// ---- the draw ----

std::array<int, Board_BigShop::kGroups> Board_BigShop::Draw::FreeWeights() {
  // One group is picked to get a free cell, and in about 30 of 100 draws a second one too. The
  // device group then loses its free cell half the time, so a draw can end with none.
  std::array<int, kGroups> weights{};
  const float r = random.Range(0.f, 100.f);
  const int first = random.Range(0, kGroups);
  weights[static_cast<std::size_t>(first)] = 100;
  if (r < 30) {
    const int other = random.Range(0, 2);
    // Skips over the first group: with first = 1, a roll of 0 stays 0 and a roll of 1 becomes 2,
    // so the same group can't come up twice.
    const int second = other < first ? other : other + 1;  // one of the two other groups
    weights[static_cast<std::size_t>(second)] = 100;
  }
  if (random.Range(0, 100) <= 49) weights[1] = 0;
  return weights;
}

int Board_BigShop::Draw::RowFor(int g, const std::vector<bool>& taken) {
  const int length = static_cast<int>(TableLength(g));
  // Row 0 of the resources is the energy pack, which premium players are not offered.
  const int first = g == 0 && premium ? 1 : 0;
  auto drawable = [&](int row) {
    return !taken[static_cast<std::size_t>(row)] && !(g == 0 && row == kOverdrivePack && !overdriveStat);
  };
  // Looks for a drawable row beforehand, because the rolling loop below would never end without
  // one.
  bool any = false;
  for (int row = first; row < length; ++row) any = any || drawable(row);
  if (!any) return -1;
  int row = random.Range(first, length);
  while (!drawable(row)) row = random.Range(first, length);
  return row;
}

void Board_BigShop::Draw::Group(int g, int cells, int freePercent, bool reset) {
  std::vector<bool> taken(TableLength(g), false);
  // Any weight other than 100 leaves this at -1, which matches no cell.
  const int freeCell = freePercent == 100 ? random.Range(0, cells) : -1;
  for (int i = 0; i < cells; ++i) {
    if (!reset && GetCellIndex(g, i) != -1) continue;
    const int row = RowFor(g, taken);
    if (row < 0) {
      Morvix::Utility::Debug::LogWarning("The market's group " + std::to_string(g) + " has no pack left for cell " +
                                         std::to_string(i) + "; the cell stays empty");
      continue;
    }
    taken[static_cast<std::size_t>(row)] = true;
    int percent = 0;
    if (i == freeCell) {
      // This count is never lowered here. The board reads it to decide when a group's second free
      // take starts to need a video.
      PlayerPreferences::SetInt(FreeDevicesKey(g), FreeDevices(g) + 1);
    } else {
      const auto at = static_cast<std::size_t>(g);
      percent = random.Range(kPercentMin[at], kPercentMax[at] + 1);
    }
    SetCellIndex(g, i, row);
    SetCellSaleOff(g, i, percent);
    // All four values are written together, so nothing of the previous pack, such as its used
    // stock, carries over to the new one.
    SetCellStockCount(g, i, 0);
    SetDeviceCountValue(g, i, 1);
  }
}

void Board_BigShop::Draw::Shop(const std::array<int, kGroups>& cells) {
  const std::array<int, kGroups> weights = FreeWeights();
  for (int g = 0; g < kGroups; ++g)
    Group(g, cells[static_cast<std::size_t>(g)], weights[static_cast<std::size_t>(g)], true);
}

bool Board_BigShop::Draw::Refill(const std::array<int, kGroups>& cells) {
  bool energyShown = false;
  for (int i = 0; i < cells[0]; ++i) energyShown = energyShown || GetCellIndex(0, i) == 0;
  // The player may have become premium while the energy pack was on show. The resource group is
  // then redrawn whole, since RowFor no longer offers that row.
  const bool redraw = premium && energyShown;
  // A weight of 0 means a refill never creates a free cell.
  for (int g = 0; g < kGroups; ++g) Group(g, cells[static_cast<std::size_t>(g)], 0, g == 0 && redraw);
  return redraw;
}

// ---- the clock ----

bool Board_BigShop::ClockDue(double& elapsed) {
  elapsed = MyLibrary::GetTotalSecondsTravelTime(kTimerKey);
  // The saved time lies ahead of the present, so the clock was moved back. The count restarts from
  // now; otherwise the next draw would wait until the clock caught up.
  if (elapsed < 0) {
    MyLibrary::UpdateSystemTimeSaved(kTimerKey);
    SetResetCount(0);
    return true;
  }
  if (elapsed < maxTime) return false;
  // The time is saved before returning, so a second call would answer false: a caller that gets
  // true must do the draw.
  MyLibrary::UpdateSystemTimeSaved(kTimerKey);
  return true;
}

// Goes to zero or below once a draw is due, and callers have to handle the negative values.
double Board_BigShop::SecondsToDraw() { return maxTime - MyLibrary::GetTotalSecondsTravelTime(kTimerKey); }

// ---- the grants ----

std::vector<DevicePtr> Board_BigShop::MakeDevices(int cellIndex, int row, engine::Random& random) {
  std::vector<DevicePtr> made;
  const std::vector<int>& weights = DeviceWeights(row);
  for (int n = GetDeviceCountValue(1, cellIndex); n > 0; --n) {
    // The position in the weight list is itself the rank.
    const int rank = GetRandomIndex(weights, random);
    const int type = random.Range(1, kDeviceTypes + 1);
    // The id is built from type and rank: type 3 with rank 2 gives 3013.
    auto device = std::make_shared<Device>(type * 1000 + 11 + rank, Device_Saved_Data::DeviceLevelDefault, rank, -1);
    Device_Saved_Data::AddDevice(device, true);
    made.push_back(device);
  }
  // Called once after the loop, when all the new devices have been added.
  Device_Saved_Data::Backup();
  return made;
}

void Board_BigShop::GrantResource(int row, int amount) {
  switch (row) {
    case 0:
      GameDatas::SetEnergy(GameDatas::Energy() + amount);
      // Energy is announced here because the board's own announcement covers only the currency
      // that was paid.
      Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, TypeResource::Energy);
      break;
    case 1: Drone_Saved_Datas::SetDroneExp(Drone_Saved_Datas::GetDroneExp() + amount); break;
    case kOverdrivePack: GameDatas::SetOverDrive(GameDatas::OverDrive() + amount); break;
    // The remaining rows are stage items numbered from row 3, so their order in the pack table
    // must follow the item order.
    default: Stage_Datas::SetItemCount(row - 3, Stage_Datas::GetItemCount(row - 3) + amount); break;
  }
}

void Board_BigShop::GrantCards(const DataPack& pack, int amount) {
  // Ships and drones share one pack table, and the index alone tells them apart. The amount is
  // added to the cards already held.
  if (pack.indexPack >= kFirstShipPack) {
    const int ship = pack.indexPack + kShipFromPack;
    Player_Saved_Datas::SetPlayerCards(ship, Player_Saved_Datas::GetPlayerCards(ship) + amount);
  } else {
    const int drone = pack.indexPack + kFirstDrone;
    Drone_Saved_Datas::SetDroneCards(drone, Drone_Saved_Datas::GetDroneCards(drone) + amount);
  }
}
