/*
 * Decides and pays the reward for finishing the mission pass; Check and ConfirmTrade both test one
 * stored state, which keeps either from paying twice.
 */
#include "game/events/battlepass_board/PassCompletion.h"

#include <string_view>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/analytics/TestFeature.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace PassCompletion {

namespace {

// Renaming this key would make stored states read as 0 and open the reward again.
constexpr std::string_view kState = "BATTLEPASS_IS_CLAIM_BONUS";
constexpr int kShipGiven = 1, kTradeTaken = 2;

int State() { return PlayerPreferences::GetInt(kState, 0); }

}  // namespace

Step Check() {
  if (Board_BattlePassPro::CurrentLevel() != Board_BattlePassPro::MaxLevel || State() != 0) return Step::None;
  // Ownership is tested before the unlock below, which would otherwise make each player look like
  // an owner.
  if (Player_Saved_Datas::IsPlayerUnlocked(Board_BattlePassPro::idShipReward)) return Step::TradeOffered;
  PlayerPreferences::SetInt(kState, kShipGiven);
  Player_Saved_Datas::SetPlayerUnlocked(Board_BattlePassPro::idShipReward, static_cast<int>(PurchaseType::Free));
  return Step::ShipGiven;
}

Shop_Pack TradeGems() { return Shop_Pack::Of({{Shop_Pack::Gems, kTradeGems}}); }
Shop_Pack TradeCoins() { return Shop_Pack::Of({{Shop_Pack::Gcoins, kTradeCoins}}); }

bool ConfirmTrade() {
  // Also refuses the trade to a player who was given the ship, as that state is 1.
  if (State() != 0) return false;
  PlayerPreferences::SetInt(kState, kTradeTaken);
  GameDatas::SetGems(GameDatas::Gems() + kTradeGems);
  GameDatas::SetCoins(GameDatas::Coins() + kTradeCoins);
  return true;
}

}  // namespace PassCompletion
