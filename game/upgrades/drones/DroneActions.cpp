/*
 * Applies the hangar's purchases and slot changes to the saved drone data and works out the
 * figures shown for them. Each paid action reads its prices first, returns an Outcome naming the
 * first check that failed, and writes only after all its checks have passed. Nothing is cached
 * here: level, rank, cards and currencies are read from the store on each call, so prices must be
 * taken before the level or rank is changed. Spending coins or gems also posts GRUpdate, so
 * listeners can redraw.
 */
#include "game/upgrades/drones/DroneActions.h"

#include <algorithm>
#include <cmath>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/helpers/NumberText.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/foundation/store/TypeResource.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;

namespace DroneActions {

namespace {

using D = Drone_Get_Datas;
using S = Drone_Saved_Datas;
constexpr int kSlots = 2;
constexpr int kLevelUpQuest = 2;
// Counts levels from 0: drone 20001 pays nothing at levels 0 and 1, and the normal price from
// level 2.
constexpr int kFreeLevels = 2;
// How an unlock was obtained, as the analytics count it.
constexpr int kFreePurchase = 0, kIapPurchase = 2, kGemPurchase = 4;

void Tell(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

// The stored rank is clamped because it indexes the level, card and rank name tables.
int Rank(int id) { return std::clamp(S::GetDroneRank(id), 0, D::MAX_RANK_INDEX); }

bool FreeLevel(int id) { return id == kFirstDrone && S::GetDroneLevel(id) < kFreeLevels; }

// The id > 0 test matters because an empty slot stores 0; without it, id 0 would count as
// equipped.
int SlotOf(int id) {
  for (int slot = 0; slot < kSlots; ++slot)
    if (id > 0 && S::GetDroneUsed(slot) == id) return slot;
  return -1;
}

std::string StarKey(int id) { return "TIME_UNLOCK_BY_STAR_" + std::to_string(id); }

// Seconds left of the star offer; the start is stamped the first time it is asked.
double OfferSecondsLeft(int id) {
  double elapsed = MyLibrary::GetTotalSecondsTravelTime(StarKey(id));
  // An elapsed time of -1 marks an offer with no start yet. The stamp is saved and the full
  // duration counts as left, so merely asking starts the clock.
  if (elapsed == -1) {
    MyLibrary::UpdateSystemTimeSaved(StarKey(id));
    elapsed = 0;
  }
  return D::GetTimeStarUnlocks(id) - elapsed;
}

}  // namespace

int GetMaxLevel(int id) { return D::MaxLevelPerRanks[static_cast<std::size_t>(Rank(id))]; }

std::string GetStringRank(int rank) {
  return Player_Get_Datas::listRankStrings[static_cast<std::size_t>(std::clamp(rank, 0, D::MAX_RANK_INDEX))];
}

std::string GetDroneStringRank(int id) { return GetStringRank(Rank(id)); }

std::string GetPlayerPower(int id) {
  // An id outside the table uses the nearest end's attack. For 20001 at level 10 the sum is 500 *
  // (1 + 0.16 * 10) = 1300.
  const auto k = static_cast<std::size_t>(std::clamp(id - kFirstDrone, 0, static_cast<int>(allBasicAtk.size()) - 1));
  const float attack = allBasicAtk[k] * (1 + kDeltaAtk * static_cast<float>(S::GetDroneLevel(id)));
  return "<color=white>ATK: " + NumberText::Grouped(static_cast<std::int64_t>(std::nearbyint(attack)));
}

std::string GetStatus(int id) {
  switch (SlotOf(id)) {
    case 0: return LanguageManager::GetText("txt_cell_left");
    case 1: return LanguageManager::GetText("txt_cell_right");
    default: return "";
  }
}

void SetPlayerUsed(int slot, int id) {
  const int old = S::GetDroneUsed(slot);
  const int other = slot == 0 ? 1 : 0;
  // The other slot takes the old drone before this slot is overwritten: with 20003 and 20005
  // equipped, putting 20003 into slot 1 gives 20005 and 20003. Id 0 is left out because emptying
  // slot 0 beside an empty slot 1 would otherwise move the drone across instead of removing it.
  if (id > 0 && S::GetDroneUsed(other) == id) S::SetDroneUsed(other, old);
  S::SetDroneUsed(slot, id);
}

int QuickEquipSlot(int id) {
  int empty = -1;
  bool equipped = false;
  // Runs from the last slot down, so slot 0 is the final one written and wins when both are empty.
  for (int slot = kSlots - 1; slot >= 0; --slot) {
    const int used = S::GetDroneUsed(slot);
    if (used == id) equipped = true;
    if (used == 0) empty = slot;
  }
  return equipped ? -1 : empty;
}

void Remove(int id) {
  const int slot = SlotOf(id);
  if (slot >= 0) SetPlayerUsed(slot, 0);
}

LevelCosts CostsOf(int id) {
  const int level = S::GetDroneLevel(id);
  // Experience is looked up by the level being reached, coins and gems by the level held now.
  LevelCosts costs{D::GetUpgradeCostExp(level + 1), D::GetUpgadeCostCoins(id, level), D::GetUpgradeCostGems(id, level),
                   1};
  // Returns before the division below, which would divide by an experience price of 0. The bar
  // keeps its initial 1, and the gem price still applies.
  if (FreeLevel(id)) {
    costs.exp = 0;
    costs.coins = 0;
    return costs;
  }
  costs.expFill = std::clamp(static_cast<float>(S::GetDroneExp()) / static_cast<float>(costs.exp), 0.f, 1.f);
  return costs;
}

Outcome LevelUpByCoins(int id) {
  const LevelCosts costs = CostsOf(id);
  const int exp = S::GetDroneExp();
  // Coins are checked before experience and the cap last, so a player short of both is told about
  // the coins.
  if (GameDatas::Coins() < costs.coins) return Outcome::NoCoins;
  if (exp < costs.exp) return Outcome::NoExp;
  const int level = S::GetDroneLevel(id);
  if (level >= GetMaxLevel(id)) return Outcome::AtCap;
  ProgressHooks::Current().OnUpdateQuestValue(kLevelUpQuest, 1);
  GameDatas::SetCoins(GameDatas::Coins() - costs.coins);
  Tell(TypeResource::Coins);
  S::SetDroneLevel(id, level + 1);
  S::SetDroneExp(exp - costs.exp);
  return Outcome::Done;
}

// Leaves the shared experience untouched, and the free levels do not apply to the gem price.
Outcome LevelUpByGems(int id) {
  const int price = CostsOf(id).gems;
  if (GameDatas::Gems() < price) return Outcome::NoGems;
  const int level = S::GetDroneLevel(id);
  if (level >= GetMaxLevel(id)) return Outcome::AtCap;
  ProgressHooks::Current().OnUpdateQuestValue(kLevelUpQuest, 1);
  GameDatas::SetGems(GameDatas::Gems() - price);
  Tell(TypeResource::Gems);
  S::SetDroneLevel(id, level + 1);
  return Outcome::Done;
}

int GetCraftCards(int id) {
  // The need is that of the next rank; at the top rank the index stays on the last entry so the
  // card text still has a figure.
  return D::CardUpgrades[static_cast<std::size_t>(std::min(Rank(id) + 1, D::MAX_RANK_INDEX))];
}

bool CanEvolve(int id) {
  return S::IsDroneUnlocked(id) && S::GetDroneCards(id) >= GetCraftCards(id) && Rank(id) < D::MAX_RANK_INDEX;
}

Outcome Craft(int id) {
  // All three figures are read up front because unlocking or raising the rank changes what these
  // lookups depend on.
  const int held = S::GetDroneCards(id), need = GetCraftCards(id), gems = D::GetCostCraftDrone(id);
  if (held < need) return Outcome::NoCards;
  const int rank = Rank(id);
  if (rank < D::MAX_RANK_INDEX && GameDatas::Gems() >= gems) {
    if (S::IsDroneUnlocked(id)) S::SetDroneRank(id, rank + 1);
    else S::SetDroneUnlocked(id, kFreePurchase);
    GameDatas::SetGems(GameDatas::Gems() - gems);
    Tell(TypeResource::Gems);
    S::SetDroneCards(id, held - need);
    return Outcome::Done;
  }
  // Reached when the gems are short or the rank is already at the top; short gems are named first.
  return GameDatas::Gems() < gems ? Outcome::NoGems : Outcome::AtCap;
}

float CardFill(int id) {
  return std::clamp(static_cast<float>(S::GetDroneCards(id)) / static_cast<float>(GetCraftCards(id)), 0.f, 1.f);
}

std::string CardText(int id) {
  return NumberText::Grouped(S::GetDroneCards(id)) + "<color=white>/" + NumberText::Grouped(GetCraftCards(id)) +
         "</color>";
}

bool HasStarOffer(int id) { return !D::IsNoStarUnlock(id); }

// The offer and ownership tests come first, so a drone without an offer, or one already owned,
// never gets a start time stamped.
bool IsStarOfferRunning(int id) { return HasStarOffer(id) && !S::IsDroneUnlocked(id) && OfferSecondsLeft(id) > 0; }

CountdownText StarOfferLeft(int id) {
  if (!IsStarOfferRunning(id)) return {};
  return CountdownText::Of(OfferSecondsLeft(id));
}

Outcome UnlockNow(int id) {
  const int price = D::GetUnlockNowCost(id);
  // The price is checked before ownership, so an owned drone with too few gems reports NoGems.
  if (GameDatas::Gems() < price) return Outcome::NoGems;
  if (S::IsDroneUnlocked(id)) return Outcome::Owned;
  GameDatas::SetGems(GameDatas::Gems() - price);
  Tell(TypeResource::Gems);
  S::SetDroneUnlocked(id, kGemPurchase);
  return Outcome::Done;
}

// Stars are a threshold and are not deducted.
Outcome UnlockByStars(int id) {
  if (GameDatas::StarCount() < D::GetUnlockStarCost(id)) return Outcome::NoStars;
  if (S::IsDroneUnlocked(id)) return Outcome::Owned;
  S::SetDroneUnlocked(id, kFreePurchase);
  return Outcome::Done;
}

void UnlockByOffer(int id) { S::SetDroneUnlocked(id, kIapPurchase); }

std::string UnlockLabel(int id) {
  const std::string unlock = LanguageManager::GetText("txt_unlock");
  const int stars = GameDatas::StarCount(), price = D::GetUnlockStarCost(id);
  if (stars >= price) return unlock;
  return FormatText("{0}\n<sprite=3> {1}/{2}", {unlock, NumberText::Grouped(stars), NumberText::Grouped(price)});
}

std::string UnlockNowLabel(int id) {
  return FormatText("{0}\n<sprite=1> {1}",
                    {LanguageManager::GetText("txt_unlocknow"), NumberText::Grouped(D::GetUnlockNowCost(id))});
}

}  // namespace DroneActions
