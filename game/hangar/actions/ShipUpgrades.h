#pragma once
// A level-up or a rank-up of an owned ship: the price is paid, the balance's counters are told
// (GRUpdate) and the new value stored, or nothing is spent and the refusal says why.
#include "game/foundation/store/TypeResource.h"

namespace ShipUpgrades {

enum class Outcome { Done, AtCap, NoCoins, NoGems, NoCards, NoStars, NotForSale };

// One level for `currency` (Coins or Gems); each level also counts one step of daily quest 1.
Outcome LevelUp(int id, TypeResource currency);
// The next rank for its cards and gems.
Outcome RankUp(int id);
// Unlocks a ship for its gem price (ships without one are not for sale), or once the star count
// reaches its star price (stars are a threshold, never spent); a ship without a star price is
// not for stars.
Outcome UnlockByGems(int id);
Outcome UnlockByStars(int id);
// The next rank (or the ship itself when not owned) without a price: a rank-up paid elsewhere.
void SetPlayerUnlockRank(int id, int rank);
// The ship granted by a purchased offer, counted as bought in the store.
void UnlockByOffer(int id);

}  // namespace ShipUpgrades
