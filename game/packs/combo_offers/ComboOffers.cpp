/*
 * Works out which ships and drones a combo tab offers and keeps that choice for the tab's open
 * phase. CacheDatas filters and sorts the catalogues, the level functions cut star bands out of
 * the result, and OfferOfTab and SupplyDrones either draw from a band and store the ids or filter
 * the band by the ids stored earlier. Level and ids are kept through ComboTabs, so the offers last
 * from one layout to the next.
 */
#include "game/packs/combo_offers/ComboOffers.h"

#include <algorithm>

#include "game/hangar/trials/ShipTrial.h"
#include "game/packs/combo_tabs/ComboTabs.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/bundles/DataShopPack.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace ComboOffers {
namespace {

constexpr int kSupplyTab = 2;
constexpr int kHighestOwnedRank = 3;

bool ValidLevel(int level) { return level >= 0 && level < static_cast<int>(shipLevels.size()); }

// The sort is stable, so entries with equal ratings keep their catalogue order.
void SortByStars(std::vector<Player_Info>& list) {
  std::stable_sort(list.begin(), list.end(),
                   [](const Player_Info& a, const Player_Info& b) { return a.Star < b.Star; });
}

// The entries `keep` accepts, each with its rating floored to half stars.
template <class Keep>
std::vector<Player_Info> Band(const std::vector<Player_Info>& list, Keep keep) {
  std::vector<Player_Info> band;
  for (Player_Info entry : list) {
    // The rating is floored before the test, on a copy: a ship of 3.7 stars becomes 3.5 and falls
    // in level 0, whose limit is 3.5.
    entry.Star = ShipTrial::GetRealStars(entry.Star);
    if (keep(entry)) band.push_back(entry);
  }
  return band;
}

std::vector<int> Ids(const std::vector<Player_Info>& list) {
  std::vector<int> ids;
  for (const Player_Info& entry : list) ids.push_back(entry.id);
  return ids;
}

// The entries whose id is among the stored ones; the list order stays.
std::vector<Player_Info> KeepStored(std::vector<Player_Info> list, const std::array<int, ComboTabs::kOffers>& stored) {
  // An unused stored place holds -1, which matches no offered id.
  std::erase_if(list, [&](const Player_Info& entry) {
    return std::find(stored.begin(), stored.end(), entry.id) == stored.end();
  });
  return list;
}

}  // namespace

Candidates CacheDatas(const std::vector<Player_Info>& ships, const std::vector<DroneCatalogue::Player_Info>& drones) {
  Candidates all;
  for (const Player_Info& ship : ships) {
    if (!ship.Actived || ship.id == Board_BattlePassPro::idShipReward) continue;
    const bool owned = Player_Saved_Datas::IsPlayerUnlocked(ship.id);
    if (!owned || (!IsLegendary(ship.id) && Player_Saved_Datas::GetPlayerRank(ship.id) <= kHighestOwnedRank))
      all.ships.push_back(ship);
  }
  for (const DroneCatalogue::Player_Info& drone : drones) {
    if (!drone.Actived) continue;
    if (!Drone_Saved_Datas::IsDroneUnlocked(drone.id) || Drone_Saved_Datas::GetDroneRank(drone.id) <= kHighestOwnedRank)
      all.drones.push_back({drone.id, DataShopPack::SpriteDrone(drone.id), drone.Star, drone.Actived});
  }
  // Sorting uses the full ratings; flooring comes later in Band, so 3.6 still precedes 3.9 when
  // both have become 3.5.
  SortByStars(all.ships);
  SortByStars(all.drones);
  return all;
}

std::vector<Player_Info> ShipsOfLevel(const std::vector<Player_Info>& ships, int level) {
  if (!ValidLevel(level)) return {};
  // Level 0 has no lower limit. The levels above it start just over the previous limit, so level 1
  // takes ratings above 3.5 up to 4.5. The bands overlap only in legendary ships, which levels 1
  // and 2 both take at any rating.
  if (level == 0)
    return Band(ships, [](const Player_Info& s) { return !IsLegendary(s.id) && s.Star <= shipLevels[0]; });
  const float low = shipLevels[static_cast<std::size_t>(level - 1)], high = shipLevels[static_cast<std::size_t>(level)];
  return Band(ships, [&](const Player_Info& s) { return IsLegendary(s.id) || (s.Star > low && s.Star <= high); });
}

std::vector<Player_Info> DronesOfLevel(const std::vector<Player_Info>& drones, int level) {
  if (!ValidLevel(level)) return {};
  if (level == 0) return Band(drones, [](const Player_Info& d) { return d.Star <= droneLevels[0]; });
  const float low = droneLevels[static_cast<std::size_t>(level - 1)],
              high = droneLevels[static_cast<std::size_t>(level)];
  return Band(drones, [&](const Player_Info& d) { return d.Star > low && d.Star <= high; });
}

TabOffer OfferOfTab(int t, const Candidates& candidates, engine::Random& random) {
  TabOffer offer;
  // This runs the tab's clock and so must precede reading the index, which may belong to a phase
  // that has just ended.
  if (!ComboTabs::IsOpenTabCombo(t)) return offer;
  offer.level = ComboTabs::GetTabComboIndex(t);
  // A negative index means the tab is open but nothing is drawn yet. Level and ids are stored
  // together here, so later layouts take the other path.
  if (offer.level < 0) {
    offer.level = ComboTabs::DrawComboLevel(Stage_Datas::StageTarget(), random);
    ComboTabs::SetTabComboIndex(t, offer.level);
    offer.ships = ShipsOfLevel(candidates.ships, offer.level);
    offer.drones = DronesOfLevel(candidates.drones, offer.level);
    ComboTabs::KeepThreeAtRandom(offer.ships, random);
    ComboTabs::KeepThreeAtRandom(offer.drones, random);
    ComboTabs::SetListSavedShipCombo(t, Ids(offer.ships));
    ComboTabs::SetListSavedDroneCombo(t, Ids(offer.drones));
    return offer;
  }
  // Nothing is drawn to fill a gap: once one of three offered ships is bought and leaves the
  // candidates, the tab offers two.
  offer.ships = KeepStored(ShipsOfLevel(candidates.ships, offer.level), ComboTabs::GetListSavedShipCombo(t));
  offer.drones = KeepStored(DronesOfLevel(candidates.drones, offer.level), ComboTabs::GetListSavedDroneCombo(t));
  return offer;
}

std::vector<Player_Info> SupplyDrones(const Candidates& candidates, engine::Random& random) {
  std::vector<Player_Info> drones =
      Band(candidates.drones, [](const Player_Info& d) { return d.Star <= kSupplyDroneStars; });
  if (ComboTabs::GetTabComboIndex(kSupplyTab) >= 0)
    return KeepStored(std::move(drones), ComboTabs::GetListSavedDroneCombo(kSupplyTab));
  // The supply tab has no levels; index 0 only marks it as drawn, so that the next layout reads
  // the stored ids.
  ComboTabs::SetTabComboIndex(kSupplyTab, 0);
  ComboTabs::KeepThreeAtRandom(drones, random);
  ComboTabs::SetListSavedDroneCombo(kSupplyTab, Ids(drones));
  return drones;
}

bool IsLegendary(int shipId) {
  const std::vector<int>& legendary = Player_Get_Datas::listLegendaryPlayers;
  return std::find(legendary.begin(), legendary.end(), shipId) != legendary.end();
}

int ShipRank(int shipId, int level) { return IsLegendary(shipId) ? LegendaryRank(level) : 5; }

int LegendaryRank(int level) { return level == 1 ? 3 : 4; }

}  // namespace ComboOffers
