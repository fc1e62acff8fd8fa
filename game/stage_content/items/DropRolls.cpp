/*
 * Does the integer arithmetic of a drop and holds no state. The spread functions take the count
 * that SplitCoins reports, not the sum of the big and small coins it returns, because those differ
 * once a big coin is broken up.
 */
#include "game/stage_content/items/DropRolls.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Random.h"

namespace drops {

namespace {
constexpr int kCoinsPerBigCoin = 5;

// Count 1, the middle counts, exactly 4, 5 or more.
float BySpillCount(int count, float one, float middle, float four, float many) {
  // A count of 0 matches none of the tests and gets the middle value, like 2 and 3.
  if (count == 1) return one;
  if (count == 4) return four;
  return count >= 5 ? many : middle;
}
}  // namespace

CoinSplit SplitCoins(int amount) {
  CoinSplit split;
  split.big = std::max(0, amount / kCoinsPerBigCoin);
  split.small = amount - kCoinsPerBigCoin * split.big;
  split.count = split.big + split.small;
  // The count is already fixed here, so breaking a coin does not widen the burst: 10 gives big 2,
  // small 0, count 2, then big 1, small 5, still count 2.
  if (split.big >= 2 && split.small == 0) {
    split.big -= 1;
    split.small += kCoinsPerBigCoin;
  }
  return split;
}

float GoldBurstRadius(int count) { return BySpillCount(count, 0.15f, 0.75f, 1.8f, 2.4f); }
float EnemyBurstFactor(int count) { return BySpillCount(count, 0.1f, 0.5f, 1.2f, 1.5f); }

int GetRandomIndex(std::span<const int> weights, engine::Random& random) {
  const int total = std::accumulate(weights.begin(), weights.end(), 0);
  if (total <= 0) return -1;
  const int roll = random.Range(0, total);
  int sum = 0;
  for (std::size_t i = 0; i < weights.size(); ++i) {
    sum += weights[i];
    // The strict comparison keeps a zero weight from being picked: with {0, 300, 0, 100}, a roll
    // of 0 to 299 gives 1 and 300 to 399 gives 3.
    if (sum > roll) return static_cast<int>(i);
  }
  return -1;
}

}  // namespace drops
