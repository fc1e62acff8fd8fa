#pragma once
// The bets of a solo duel: the three tables the lobby chooses from, the amounts chosen (kept
// across scenes for the stage and the results), and the wallet side: stakes are taken only
// while the balances cover all three, and the winner is paid twice the stakes.
#include <array>

#include "game/records/match/PvpRecords.h"

namespace SoloBets {

inline constexpr std::array<int, 6> allBetCoinValues = {500, 2000, 5000, 10000, 20000, 50000};
inline constexpr std::array<int, 6> allBetGemValues = {0, 10, 25, 50, 100, 500};
inline constexpr std::array<int, 6> allBetMedalValues = {0, 30, 50, 100, 200, 1000};

struct Stakes {
  int coins = allBetCoinValues[0];
  int gems = 0;
  int medals = 0;
};

// The stakes of the duel the player chose or joined.
Stakes& Chosen();

// The index moved by `amount`, within the six entries of a table.
int Step(int index, int amount);

Stakes OfRoom(const PVP::Room& room);
bool Covers(const Stakes& stakes);  // the coins, gems and match medals held cover the stakes
// Takes the stakes from the wallet; false, taking nothing, when the balances do not cover them.
bool Take(const Stakes& stakes);
// Pays twice the stakes into the wallet.
void PayWinner(const Stakes& stakes);

}  // namespace SoloBets
