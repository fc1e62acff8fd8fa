/*
 * Checks whether a ship's level, rank or unlock may change, takes the price and stores the result
 * through the saved ship data. A refusal returns its reason before anything is written. In the
 * paid paths the new balance goes into GameDatas first, then GRUpdate is posted, then the ship's
 * record changes. Each unlock passes a kind constant, so the saved data learns how the ship was
 * obtained.
 */
#include "game/hangar/actions/ShipUpgrades.h"

#include <algorithm>

#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace ShipUpgrades {
namespace {

using S = Player_Saved_Datas;
constexpr int kLevelUpQuest = 1;
// How an unlock was obtained, as the analytics count it.
constexpr int kFreePurchase = 0, kIapPurchase = 2, kGemPurchase = 4;

// Called after the new balance is stored, so a listener that reads GameDatas finds the reduced
// amount.
void Tell(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

// The clamp keeps a rank outside the table from indexing past its ends.
int LevelCap(int rank) { return S::MaxLevelPerRanks[static_cast<std::size_t>(std::clamp(rank, 0, S::MAX_RANK_INDEX))]; }

}  // namespace

Outcome LevelUp(int id, TypeResource currency) {
  const int lv = S::GetPlayerLevel(id);
  const bool coins = currency == TypeResource::Coins;
  const int price = coins ? S::GetUpgadeCostCoins(id, lv) : S::GetUpgradeCostGems(id, lv);
  const int balance = coins ? GameDatas::Coins() : GameDatas::Gems();
  // The balance is checked before the cap, so a ship at its cap still answers NoCoins or NoGems
  // when the price is not covered.
  if (balance < price) return coins ? Outcome::NoCoins : Outcome::NoGems;
  if (lv >= LevelCap(S::GetPlayerRank(id))) return Outcome::AtCap;
  ProgressHooks::Current().OnUpdateQuestValue(kLevelUpQuest, 1);
  if (coins) GameDatas::SetCoins(balance - price);
  else GameDatas::SetGems(balance - price);
  Tell(currency);
  S::SetPlayerLevel(id, lv + 1);
  return Outcome::Done;
}

Outcome RankUp(int id) {
  const int rank = S::GetPlayerRank(id);
  if (rank >= S::MAX_RANK_INDEX) return Outcome::AtCap;
  const int cards = S::GetPlayerCards(id);
  // The card table is indexed by the rank being reached: going from rank 2 to 3 reads entry 3.
  const int need = S::CardUpgrades[static_cast<std::size_t>(std::min(rank + 1, S::MAX_RANK_INDEX))];
  if (cards < need) return Outcome::NoCards;
  const int price = S::GetCostCraftPlayer(id);
  if (GameDatas::Gems() < price) return Outcome::NoGems;
  GameDatas::SetGems(GameDatas::Gems() - price);
  Tell(TypeResource::Gems);
  S::SetPlayerCards(id, cards - need);
  SetPlayerUnlockRank(id, rank);
  return Outcome::Done;
}

Outcome UnlockByGems(int id) {
  const int price = Player_Get_Datas::GetCostUnlockPlayer(id);
  // A negative price means no gem sale; an owned ship is refused here too, so it cannot be paid
  // for twice.
  if (price < 0 || S::IsPlayerUnlocked(id)) return Outcome::NotForSale;
  if (GameDatas::Gems() < price) return Outcome::NoGems;
  GameDatas::SetGems(GameDatas::Gems() - price);
  Tell(TypeResource::Gems);
  S::SetPlayerUnlocked(id, kGemPurchase);
  return Outcome::Done;
}

Outcome UnlockByStars(int id) {
  const int cost = Player_Get_Datas::GetCostStarUnlockPlayer(id);
  if (cost < 1) return Outcome::NotForSale;  // the hangar shows no star unlock then
  if (GameDatas::StarCount() < cost) return Outcome::NoStars;
  // An owned ship still returns Done but is not unlocked, or counted, a second time.
  if (!S::IsPlayerUnlocked(id)) S::SetPlayerUnlocked(id, kFreePurchase);
  return Outcome::Done;
}

// `rank` is the rank held now, not the target; for a ship not owned it is ignored.
void SetPlayerUnlockRank(int id, int rank) {
  if (S::IsPlayerUnlocked(id)) S::SetPlayerRank(id, rank + 1);
  else S::SetPlayerUnlocked(id, kFreePurchase);
}

void UnlockByOffer(int id) { S::SetPlayerUnlocked(id, kIapPurchase); }

}  // namespace ShipUpgrades
