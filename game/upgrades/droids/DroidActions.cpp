/*
 * Decides whether a droid can be levelled up or unlocked, and builds the matching button labels.
 * An action checks its conditions first and returns a refusal with nothing changed; once they
 * pass, it stores the new balance, posts the resource event and then records the level or the
 * ownership.
 */
#include "game/upgrades/droids/DroidActions.h"

#include <algorithm>
#include <sstream>

#include "game/foundation/debug/LogText.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/TypeResource.h"
#include "game/ship/droids/Droid_Data_Balance.h"

using language::LanguageManager;
using Morvix::Utility::FormatText;
using D = Droid_Data_Balance;

namespace DroidActions {

namespace {

void Tell(TypeResource resource) { Observer::EventDispatcher::Instance().PostEvent(EventID::GRUpdate, resource); }

// Shared by both currencies. The cap is tested before the price, so a droid at the cap answers
// AtCap whatever the balance, and a balance equal to the price is enough.
Outcome LevelUp(int id, bool coins) {
  const int level = D::GetDroidLevel(id);
  if (level >= D::MaxLevelUpgrade) return Outcome::AtCap;
  const int price = coins ? D::GetUpgadeCostCoins(id, level) : D::GetUpgradeCostGems(id, level);
  const int balance = coins ? GameDatas::Coins() : GameDatas::Gems();
  if (balance < price) return coins ? Outcome::NoCoins : Outcome::NoGems;
  if (coins) GameDatas::SetCoins(balance - price);
  else GameDatas::SetGems(balance - price);
  Tell(coins ? TypeResource::Coins : TypeResource::Gems);
  D::SetDroidLevel(id, std::min(level + 1, D::MaxLevelUpgrade));
  return Outcome::Done;
}

}  // namespace

Outcome LevelUpByCoins(int id) { return LevelUp(id, true); }
Outcome LevelUpByGems(int id) { return LevelUp(id, false); }

Outcome Unlock(int id) {
  if (D::IsBought(id)) return Outcome::Owned;
  const int price = D::GetUnlockCost(id);
  // Gems are tested before stars, so a player short of both gets NoGems. A price of 0 passes even
  // with no gems.
  if (GameDatas::Gems() < price) return Outcome::NoGems;
  if (GameDatas::StarCount() < D::GetUnlockStarCost(id)) return Outcome::NoStars;
  // Reached with enough stars and nothing paid; the purchase is left to UnlockAfterVideo.
  if (price == 0) return Outcome::NeedsVideo;
  GameDatas::SetGems(GameDatas::Gems() - price);
  Tell(TypeResource::Gems);
  D::SetBought(id);
  return Outcome::Done;
}

void UnlockAfterVideo(int id) {
  // A repeated call or a droid with a gem price changes nothing. Stars are not tested again here.
  if (D::IsBought(id) || D::GetUnlockCost(id) != 0) return;
  Tell(TypeResource::Gems);
  D::SetBought(id);
}

std::string UnlockText(int id) {
  const std::string unlock = LanguageManager::GetText("txt_unlock");
  const int price = D::GetUnlockCost(id), threshold = D::GetUnlockStarCost(id), stars = GameDatas::StarCount();
  const std::string p = std::to_string(price), n = std::to_string(stars), s = std::to_string(threshold);
  // Missing stars come first, so a free droid at 49 of 50 stars shows its price of 0 and the
  // count, and the video label only from 50 on.
  if (stars < threshold) return FormatText("{0} <sprite=1> {1}\n<sprite=3> {2}/{3}", {unlock, p, n, s});
  if (price == 0) return FormatText("<sprite=4> {0}", {unlock});
  return FormatText("{0} <sprite=1> {1}\n<sprite=3> <color=green>{2}</color>/{3}", {unlock, p, n, s});
}

std::string CoinPriceText(int id) {
  const int level = D::GetDroidLevel(id);
  if (level >= D::MaxLevelUpgrade) return LanguageManager::GetText("txt_levelmax");
  return FormatText("+1 lvl <sprite=0> {0}", {std::to_string(D::GetUpgadeCostCoins(id, level))});
}

std::string GemPriceText(int id) {
  const int level = D::GetDroidLevel(id);
  if (level >= D::MaxLevelUpgrade) return LanguageManager::GetText("txt_levelmax");
  return FormatText("+1 lvl <sprite=1> {0}", {std::to_string(D::GetUpgradeCostGems(id, level))});
}

std::string AttackText(int id) {
  std::ostringstream text;
  // Default stream formatting adds no padding zeros, so a damage of 500 reads "500".
  text << D::GetBaseDamage(id);
  return "ATK:\t" + text.str();
}

}  // namespace DroidActions
