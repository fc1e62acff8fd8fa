#pragma once
// What the combo boards offer. The candidates are the offered ships the player may still buy
// (not owned, or owned below rank 4 and not legendary, never the mission pass's ship) and the
// offered drones that are locked or of rank 3 or lower, both by star rating ascending. A combo
// level picks a star band of them; an open tab draws its level and at most three offers at its
// first layout and keeps them (by id, in the store) for the whole open phase.
//
//   ComboOffers::Candidates all = ComboOffers::CacheDatas(ships, drones);
//   ComboOffers::TabOffer sale = ComboOffers::OfferOfTab(0, all, random);  // level -1: closed
#include <array>
#include <vector>

#include "engine/core/Random.h"
#include "game/records/ships/Data_Players.h"
#include "game/upgrades/drones/DroneCatalogue.h"

namespace ComboOffers {

// The ship sale pack's coins, gems and sale label by combo level.
inline constexpr std::array<int, 3> coinValues{800000, 2000000, 6000000};
inline constexpr std::array<int, 3> gemValues{5000, 10000, 25000};
inline constexpr std::array<float, 3> saleValues{500, 800, 1000};
// Upper star ratings of the combo levels.
inline constexpr std::array<float, 3> shipLevels{3.5f, 4.5f, 5};
inline constexpr std::array<float, 3> droneLevels{3, 4, 5};
// Store products: the ship sale pack by combo level, the supply buffet.
inline constexpr std::array<int, 3> listIdPurchases1{42, 43, 44};
inline constexpr int listIdPurchases3 = 48;
// The supply buffet offers drones rated up to this.
inline constexpr float kSupplyDroneStars = 4.5f;

struct Candidates {
  std::vector<Player_Info> ships, drones;
};

// The candidates out of the two catalogues (drone pictures from the shop's drone sprites).
Candidates CacheDatas(const std::vector<Player_Info>& ships, const std::vector<DroneCatalogue::Player_Info>& drones);
// The offers of combo level `level`, ratings floored to half stars, candidate order kept.
std::vector<Player_Info> ShipsOfLevel(const std::vector<Player_Info>& ships, int level);
std::vector<Player_Info> DronesOfLevel(const std::vector<Player_Info>& drones, int level);

struct TabOffer {
  int level = -1;  // -1: the tab is closed
  std::vector<Player_Info> ships, drones;
};
// Tab 0 or 1: runs the tab's clock; an open tab draws its level and offers the first time in
// a phase and stores them, later keeps only the stored ones still in the band.
TabOffer OfferOfTab(int t, const Candidates& candidates, engine::Random& random);
// Tab 2's drones (the caller has run its clock): drawn once a phase, then the stored ones.
std::vector<Player_Info> SupplyDrones(const Candidates& candidates, engine::Random& random);

bool IsLegendary(int shipId);
// The rank a pack grants a ship at: 5, or for a legendary ship its level's rank.
int ShipRank(int shipId, int level);
// A legendary ship's rank: 3 at level 1, 4 at levels 0 and 2.
int LegendaryRank(int level);

}  // namespace ComboOffers
