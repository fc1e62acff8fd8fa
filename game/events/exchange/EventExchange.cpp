/*
 * Swaps event coins for rewards in a fixed order: CanExchange checks, then coins and stock are
 * written, then the reward is granted. Card rows go through CardCandidates and DealCards, which
 * saves the cards itself; other rows go through RewardGrant, and their device cells are merged for
 * display. The check and the deal build their candidates from the same row and class, so a deal
 * starts with at least one receiver.
 */
#include "game/events/exchange/EventExchange.h"

#include <algorithm>

#include "game/foundation/store/GameDatas.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/timed_events/Board_EventSeasonPass.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/upgrades/drones/DroneCatalogue.h"

namespace EventExchange {

namespace {

using Row = Board_EventSeasonPass::EventRewards;

bool IsCards(int index) { return index == Shop_Pack::DroneCards || index == Shop_Pack::PlayerCards; }
// The pack's first reward index stands for the whole row, so a row's pack must list at least one
// reward.
int KindOf(const Row& row) { return Shop_Pack::GetListIndexRewards(row.pack).front(); }

bool IsLegendary(int id) {
  const auto& legendary = Player_Get_Datas::listLegendaryPlayers;
  return std::find(legendary.begin(), legendary.end(), id) != legendary.end();
}

std::vector<int> DroneCandidates(int cardClass) {
  std::vector<int> ids;
  // Classes count from 1, so class 7 reads the last drone entry. A class outside the table yields
  // no candidates, which makes CanExchange refuse the row.
  if (cardClass < 1 || cardClass > static_cast<int>(std::size(kDroneClassStars))) return ids;
  const float stars = kDroneClassStars[cardClass - 1];
  for (const DroneCatalogue::Player_Info& drone : DroneCatalogue::allPlayers()) {
    const float rating = ShipTrial::GetRealStars(drone.Star);
    // Class 1 also takes drones rated below 2 stars, while class 2 needs exactly 2.5. Comparing
    // floats with == works because half-star steps are exact in binary.
    if (drone.Actived && (cardClass == 1 ? rating <= stars : rating == stars)) ids.push_back(drone.id);
  }
  return ids;
}

std::vector<int> ShipCandidates(int cardClass) {
  std::vector<int> ids;
  if (cardClass < 1 || cardClass > static_cast<int>(std::size(kShipClassStars))) return ids;
  const float stars = kShipClassStars[cardClass - 1];
  for (const Player_Info& ship : Player_Get_Datas::listAllPlayers()) {
    if (!ship.Actived) continue;
    const bool legendary = IsLegendary(ship.id);
    // Class 8 ignores the rating, so its entry in the star table serves only the range check
    // above. The other classes leave legendary ships out even when their stars match.
    if (cardClass == 8 ? legendary : !legendary && ShipTrial::GetRealStars(ship.Star) == stars) ids.push_back(ship.id);
  }
  return ids;
}

// Deals `units` cards among up to nine candidates picked at random; one cell per receiver.
std::vector<GrantedCell> DealCards(RewardGrant& grant, int index, int units, std::vector<int> candidates,
                                   engine::Random& random) {
  std::vector<int> picked;
  // Erasing each pick keeps the receivers distinct: 3 candidates give 3 receivers, 12 stop at 9.
  // The list is a by-value copy, so the caller's is untouched.
  while (!candidates.empty() && static_cast<int>(picked.size()) < kMostCandidates) {
    const int at = random.Range(0, static_cast<int>(candidates.size()));
    picked.push_back(candidates[static_cast<std::size_t>(at)]);
    candidates.erase(candidates.begin() + at);
  }
  // Each card draws its receiver independently, so 5 cards among 3 receivers may fall 3, 0 and 2;
  // the one with 0 then gets no cell. With units to deal, picked must not be empty.
  std::vector<int> dealt(picked.size(), 0);
  for (int card = 0; card < units; ++card)
    ++dealt[static_cast<std::size_t>(random.Range(0, static_cast<int>(picked.size())))];
  const int firstId = index == Shop_Pack::DroneCards ? Drone_Get_Datas::kFirstDrone : 10001;
  std::vector<GrantedCell> cells;
  for (std::size_t i = 0; i < picked.size(); ++i) {
    if (dealt[i] < 1) continue;
    // The save takes the offset from the first id, so ship 10016 is passed as 15, while the cell
    // keeps the full id.
    grant.SaveDataReward(index, dealt[i], nullptr, picked[i] - firstId);
    cells.push_back({index, dealt[i], nullptr, picked[i]});
  }
  return cells;
}

// The devices' cells, one per device type that received some.
std::vector<GrantedCell> MergedByDevice(const std::vector<GrantedCell>& granted) {
  std::vector<GrantedCell> cells;
  for (const GrantedCell& cell : granted) {
    // Cells match only when both carry a device with the same id; a cell without one stays
    // separate.
    const auto same = std::find_if(cells.begin(), cells.end(), [&cell](const GrantedCell& shown) {
      return shown.device && cell.device && shown.device->id == cell.device->id;
    });
    if (same == cells.end()) cells.push_back(cell);
    else same->value += cell.value;
  }
  return cells;
}

}  // namespace

std::vector<int> CardCandidates(int rewardIndex, int cardClass) {
  return rewardIndex == Shop_Pack::DroneCards ? DroneCandidates(cardClass) : ShipCandidates(cardClass);
}

bool CanExchange(int row, int count) {
  // The row is checked before it indexes the table.
  if (row < 0 || row >= Board_EventSeasonPass::kRows || count < 1) return false;
  const Row& rewards = Board_EventSeasonPass::eventRewards()[static_cast<std::size_t>(row)];
  if (Board_EventSeasonPass::RemainingStock(row) < count || GameDatas::CoinEvent1() < count * rewards.price)
    return false;
  const int kind = KindOf(rewards);
  return !IsCards(kind) || !CardCandidates(kind, Shop_Pack::GetValueByIndex(rewards.pack, kind)).empty();
}

std::optional<std::vector<GrantedCell>> Exchange(const engine::Component& sender, int row, int count,
                                                 engine::Random& random) {
  // Nothing has been written yet at this point, so an empty answer means coins and stock are
  // unchanged.
  if (!CanExchange(row, count)) return std::nullopt;
  const Row& rewards = Board_EventSeasonPass::eventRewards()[static_cast<std::size_t>(row)];
  GameDatas::SetCoinEvent1(GameDatas::CoinEvent1() - count * rewards.price);
  // The stored stock counts exchanges already made, so it goes up by count while RemainingStock
  // goes down.
  Board_EventSeasonPass::SetStock(row, Board_EventSeasonPass::GetStock(row) + count);
  const int kind = KindOf(rewards), units = count * rewards.number;
  RewardGrant grant(sender, GrantBoard::Board_EventSeasonPass);
  if (IsCards(kind))
    return DealCards(grant, kind, units, CardCandidates(kind, Shop_Pack::GetValueByIndex(rewards.pack, kind)), random);
  return MergedByDevice(
      grant.Grant(Shop_Pack::Of({{static_cast<Shop_Pack::Index>(kind), units}}), CardForm::Single, random));
}

}  // namespace EventExchange
