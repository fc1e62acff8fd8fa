#pragma once
// The market's stock: three groups of cells (resources and energy, devices, drone and ship
// cards), each cell holding a pack drawn from its group's table with its own discount and a
// small stock, some groups with one free cell. Every cell lives in the device store under
// its group digit and cell digit; everything is drawn anew every six hours or for gems.
// These are the statics the home screen, the daily reset and the market board share.
//
//   Board_BigShop::Draw draw{engine::Random::Global(), GameDatas::IsProVersion(), Tech_Datas::GetTechStatPoints(4) >
//   0}; draw.Shop({3, 3, 3});
#include <array>
#include <string>
#include <vector>

#include "game/records/devices/Device.h"
#include "game/shop/market_stock/DataPack.h"

namespace engine {
class Random;
}

class Board_BigShop {
 public:
  static constexpr int kGroups = 3;
  static constexpr std::array<DataPack, 7> ResourcePacks{{{0, 50, 30, 2, TypeResource::Gems},
                                                          {1, 12000, 12000, 2, TypeResource::Coins},
                                                          {2, 2, 12000, 2, TypeResource::Coins},
                                                          {3, 3, 7200, 2, TypeResource::Coins},
                                                          {4, 3, 7200, 2, TypeResource::Coins},
                                                          {5, 3, 7200, 2, TypeResource::Coins},
                                                          {6, 3, 7200, 2, TypeResource::Coins}}};
  static constexpr std::array<DataPack, 7> ResourcePacksFree{{{0, 20, 0, 2, TypeResource::Gems},
                                                              {1, 5000, 0, 2, TypeResource::Coins},
                                                              {2, 1, 0, 2, TypeResource::Coins},
                                                              {3, 1, 0, 2, TypeResource::Coins},
                                                              {4, 1, 0, 2, TypeResource::Coins},
                                                              {5, 1, 0, 2, TypeResource::Coins},
                                                              {6, 1, 0, 2, TypeResource::Coins}}};
  static constexpr std::array<DataPack, 3> DevicePacks{
      {{0, 1, 200, 1, TypeResource::Gems}, {1, 1, 1000, 1, TypeResource::Gems}, {2, 1, 4500, 1, TypeResource::Gems}}};
  static constexpr std::array<DataPack, 7> DronePacks{{{0, 3, 350, 1, TypeResource::Gems},
                                                       {1, 3, 350, 1, TypeResource::Gems},
                                                       {2, 3, 350, 1, TypeResource::Gems},
                                                       {3, 3, 350, 1, TypeResource::Gems},
                                                       {101, 3, 655, 1, TypeResource::Gems},
                                                       {102, 3, 655, 1, TypeResource::Gems},
                                                       {103, 3, 655, 1, TypeResource::Gems}}};
  static constexpr std::array<DataPack, 7> DronePacksFree{{{0, 1, 0, 1, TypeResource::Gems},
                                                           {1, 1, 0, 1, TypeResource::Gems},
                                                           {2, 1, 0, 1, TypeResource::Gems},
                                                           {3, 1, 0, 1, TypeResource::Gems},
                                                           {101, 1, 1250, 1, TypeResource::Gems},
                                                           {102, 1, 1250, 1, TypeResource::Gems},
                                                           {103, 1, 1250, 1, TypeResource::Gems}}};
  // Rank weights (C, B, A, S) of the free device cell and of device packs 0 to 2.
  static inline const std::vector<int> deviceRate0{1};
  static inline const std::vector<int> deviceRate1{8, 30};
  static inline const std::vector<int> deviceRate2{3, 15, 40};
  static inline const std::vector<int> deviceRate3{0, 1, 30, 80};
  static constexpr std::array<int, 4> resetCosts{0, 30, 90, 150};
  static constexpr double maxTime = 21600;
  static constexpr const char* kTimerKey = "ShopTimer";
  static constexpr int kOverdrivePack = 2;
  static constexpr int kFirstShipPack = 101;

  // A cell's four keys ("SHOP_PACK_", "SHOP_SALEOFF_", "SHOP_STOCK_", "SHOP_DEVICE_VALUE_" +
  // group digit + cell digit), with their defaults -1, 0, 0 and 1.
  static int GetCellIndex(int g, int i);
  static int GetCellSaleOff(int g, int i);
  static int GetCellStockCount(int g, int i);
  static int GetDeviceCountValue(int g, int i);
  static void SetCellIndex(int g, int i, int row);
  static void SetCellSaleOff(int g, int i, int percent);
  static void SetCellStockCount(int g, int i, int count);
  static void SetDeviceCountValue(int g, int i, int count);
  // "FreeDevices" + group: free cells drawn in the group since the install.
  static int FreeDevices(int g);
  // "SHOP_RS_COUNT", -1 before the first daily reset.
  static int resetCount();
  static void SetResetCount(int count);
  // Gems of the next paid reset.
  static int ResetCost();

  // The reset counter's daily reset: -1 becomes 0, anything else 1.
  static void ResetDaily();
  // A never-drawn cell, or an untaken free cell, among the first three of each group.
  static bool HasFreeDevice();

  // The priced table's pack of a row, and the pack a cell sells (a free cell of groups 0 and 2
  // sells from its free table).
  static const DataPack& PricedPack(int g, int row);
  static const DataPack& CellPack(int g, int i);
  static std::size_t TableLength(int g);
  // (count for devices, else 1) × price × percentage / 100 in single precision, truncated.
  static int CellPrice(int g, int i, const DataPack& pack);
  // 2 for a free cell (price below 1), else the pack's stock.
  static int StockLimit(int price, const DataPack& pack);

  // Weighted position: the first whose running sum is above a draw below the total; 0 for none.
  static int GetRandomIndex(const std::vector<int>& weights, engine::Random& random);

  // What a draw needs to know of the player.
  struct Draw {
    engine::Random& random;
    bool premium = false;       // no energy pack in group 0
    bool overdriveStat = true;  // tech stat 4 has points: the overdrive pack may be drawn

    // The free cells' weights of a whole draw: 100 for one group, sometimes a second, and the
    // device group's taken away half of the time.
    std::array<int, kGroups> FreeWeights();
    // Draws (or, with reset false, only fills never-drawn cells of) one group of `cells`
    // cells; a cell for which no row is left is skipped and logged, and stays undrawn.
    void Group(int g, int cells, int freePercent, bool reset);
    // The whole market: every group drawn with its free weight.
    void Shop(const std::array<int, kGroups>& cells);
    // A layout without a draw: never-drawn cells are drawn; a premium member's energy cell
    // redraws group 0 without a free cell. True when group 0 was redrawn.
    bool Refill(const std::array<int, kGroups>& cells);

   private:
    int RowFor(int g, const std::vector<bool>& taken);
  };

  // The clock test when the market is shown: true (and "ShopTimer" stamped) when a draw is
  // due: never stamped or set back (the reset counter then goes to 0), or 6 hours passed.
  static bool ClockDue(double& elapsed);
  // Seconds left to the next timed draw.
  static double SecondsToDraw();

  // The devices a device cell gives: its count of devices, each of a random type 1..5 and a
  // rank by the weights of `row` (-1: the free cell's), added to the inventory and saved.
  static std::vector<DevicePtr> MakeDevices(int cellIndex, int row, engine::Random& random);
  // Adds a resource pack of `row` (energy, drone experience, overdrive or a start item).
  static void GrantResource(int row, int amount);
  // Adds a card pack's cards to its drone or ship.
  static void GrantCards(const DataPack& pack, int amount);
};
