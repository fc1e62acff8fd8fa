/*
 * Keeps the chosen stakes in run state and moves stakes between a duel and the balances in
 * GameDatas. Take removes them before the duel is decided and PayWinner adds them twice, so a
 * winner who staked 2000 coins ends 2000 up.
 */
#include "game/pvp/rules/SoloBets.h"

#include <algorithm>

#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"

namespace SoloBets {

Stakes& Chosen() { return foundation::RunState<Stakes>(); }

int Step(int index, int amount) { return std::clamp(index + amount, 0, static_cast<int>(allBetCoinValues.size()) - 1); }

Stakes OfRoom(const PVP::Room& room) { return {room.coins, room.gems, room.medals}; }

bool Covers(const Stakes& stakes) {
  // Negative stakes are refused because subtracting them would raise the balance.
  return stakes.coins >= 0 && stakes.gems >= 0 && stakes.medals >= 0 && GameDatas::Coins() >= stakes.coins &&
         GameDatas::Gems() >= stakes.gems && GameDatas::PvPMedal() >= stakes.medals;
}

bool Take(const Stakes& stakes) {
  // All three balances are checked before the first write, so short medals cannot leave the coins
  // already taken.
  if (!Covers(stakes)) return false;
  GameDatas::SetCoins(GameDatas::Coins() - stakes.coins);
  GameDatas::SetGems(GameDatas::Gems() - stakes.gems);
  GameDatas::SetPvPMedal(GameDatas::PvPMedal() - stakes.medals);
  return true;
}

void PayWinner(const Stakes& stakes) {
  GameDatas::SetCoins(GameDatas::Coins() + 2 * stakes.coins);
  GameDatas::SetGems(GameDatas::Gems() + 2 * stakes.gems);
  GameDatas::SetPvPMedal(GameDatas::PvPMedal() + 2 * stakes.medals);
}

}  // namespace SoloBets
