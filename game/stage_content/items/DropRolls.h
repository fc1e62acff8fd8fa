#pragma once
// The arithmetic of a drop: how coins split into big and small ones, how wide a burst
// spreads, and the weighted pick of a pick-up.
#include <span>

namespace engine {
class Random;
}

namespace drops {

// Five small coins make one big coin.
struct CoinSplit {
  int big = 0;
  int small = 0;
  int count = 0;  // big + small before ten or more coins give back a big coin for five small
};
CoinSplit SplitCoins(int amount);

// Spread of a spill of spare coins, by CoinSplit::count.
float GoldBurstRadius(int count);
// Spread factor of an enemy's drops, by CoinSplit::count.
float EnemyBurstFactor(int count);

// The first index whose running sum of weights exceeds a draw in [0, total); -1 when every
// weight is 0.
int GetRandomIndex(std::span<const int> weights, engine::Random& random);

}  // namespace drops
