/*
 * Draws card rewards in two passes: first it picks the ids, each with zero cards, then it deals
 * the cards out among them.
 */
#include "game/ui/rewards/CardDraw.h"

#include <algorithm>

#include "engine/core/Random.h"

std::vector<Cards> DrawCards(std::vector<int> candidates, int number, int count) {
  std::vector<Cards> picked;
  const int picks = std::min(count, static_cast<int>(candidates.size()));
  for (int i = 0; i < picks; ++i) {
    const int at = engine::Random::Global().Range(0, static_cast<int>(candidates.size()));
    picked.emplace_back(candidates[static_cast<std::size_t>(at)], 0);
    // Taking the pick out of the pool keeps it from being drawn again, so the range shrinks with
    // each round.
    candidates.erase(candidates.begin() + at);
  }
  if (number > 0 && !picked.empty())
    for (int card = 0; card < number; ++card)
      ++picked[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(picked.size())))].number;
  return picked;
}
