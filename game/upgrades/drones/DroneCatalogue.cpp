/*
 * Builds the drone list once from the balance tables, deriving each star rating from the gem
 * price, and arranges a copy for the grid. Callers may index the list by id offset, while grid
 * positions follow the sorted copy.
 */
#include "game/upgrades/drones/DroneCatalogue.h"

#include <algorithm>
#include <iterator>

#include "game/foundation/time/MiddlePivotSort.h"
#include "game/ship/drones/Drone_Get_Datas.h"

namespace DroneCatalogue {

namespace {

// Ratings rise half a star with each step of the gem price.
float RatingOf(int gemPrice) {
  std::vector<int> steps(Drone_Get_Datas::UnlockNowCosts.begin(), Drone_Get_Datas::UnlockNowCosts.end());
  std::sort(steps.begin(), steps.end());
  steps.erase(std::unique(steps.begin(), steps.end()), steps.end());
  // The rating depends on the price's place among the distinct prices: the cheapest gives 1 star,
  // the next 1.5, the third 2.
  const auto step = std::lower_bound(steps.begin(), steps.end(), gemPrice) - steps.begin();
  return 1 + 0.5f * static_cast<float>(step);
}

}  // namespace

const std::vector<Player_Info>& allPlayers() {
  // Built on the first call and kept, so references into it stay valid.
  static const std::vector<Player_Info> all = [] {
    std::vector<Player_Info> list;
    for (int i = 0; i < Drone_Get_Datas::kDrones; ++i) {
      const int id = Drone_Get_Datas::kFirstDrone + i;
      list.push_back({id, "Drone_" + std::to_string(id), RatingOf(Drone_Get_Datas::GetUnlockNowCost(id)),
                      i < Drone_Get_Datas::CountDrones});
    }
    return list;
  }();
  return all;
}

std::vector<Player_Info> GridOrder() {
  std::vector<Player_Info> grid;
  std::copy_if(allPlayers().begin(), allPlayers().end(), std::back_inserter(grid),
               [](const Player_Info& p) { return p.Actived; });
  // The guard keeps an empty range, 0 to -1, away from the sort. Drones with equal ratings land
  // where this quicksort leaves them, so another sort could reorder the grid.
  if (!grid.empty())
    SortByMiddlePivot(grid, 0, static_cast<int>(grid.size()) - 1, [](const Player_Info& p) { return p.Star; });
  std::copy_if(allPlayers().begin(), allPlayers().end(), std::back_inserter(grid),
               [](const Player_Info& p) { return !p.Actived; });
  return grid;
}

}  // namespace DroneCatalogue
