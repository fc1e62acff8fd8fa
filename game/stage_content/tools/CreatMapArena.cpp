/*
 * Draws random wave lists from the endless pools for the arena. The pools are copied for each
 * list, so an id drawn from a pool is gone for that list only. CreatMap also mixes in boss waves,
 * while CreatListWaveRandom draws normal waves alone.
 */
#include "game/stage_content/tools/CreatMapArena.h"

#include <algorithm>

namespace {

// List lengths, bosses included, at which a boss follows a draw: the first comes after 3 draws,
// the second after 5 more.
constexpr int kBossAfter[] = {3, 9, 16, 25, 40};

// Takes a uniformly drawn id out of `pool`.
int DrawFrom(WaveList& pool, engine::Random& random) {
  // The pool must not be empty; both callers check this before drawing.
  const int at = random.Range(0, static_cast<int>(pool.size()));
  const int id = pool[at];
  pool.erase(pool.begin() + at);
  return id;
}

}  // namespace

WaveList CreatMapArena::CreatMap(int indexS, int indexE, int numberRdSW, int indexSWBoss,
                                 engine::Random& random) const {
  WaveTable pools = CopyLis(listMapEndlessDatas);
  // Each call moves on to the next boss, and past the end the last one repeats. The boss list must
  // not be empty.
  const auto boss = [&] { return lisWaveBoss[std::min(indexSWBoss++, static_cast<int>(lisWaveBoss.size()) - 1)]; };
  WaveList output;
  for (int s = indexS; s < indexE && s < static_cast<int>(pools.size()); ++s) {
    for (int draw = 0; draw < numberRdSW && !pools[s].empty(); ++draw) {
      output.push_back(DrawFrom(pools[s], random));
      if (std::ranges::find(kBossAfter, static_cast<int>(output.size())) != std::end(kBossAfter))
        output.push_back(boss());
    }
    numberRdSW = std::max(numberRdSW - 1, 1);
  }
  output.push_back(boss());
  return output;
}

WaveList CreatMapArena::CreatListWaveRandom(int indexS, int indexE, int numberRdInWave, engine::Random& random) const {
  WaveTable pools = CopyLis(listMapEndlessDatas);
  WaveList output;
  for (int s = indexS; s < indexE && s < static_cast<int>(pools.size()); ++s)
    for (int draw = 0; draw < numberRdInWave && !pools[s].empty(); ++draw) output.push_back(DrawFrom(pools[s], random));
  return output;
}

std::vector<WaveList> CreatMapArena::ShowMapRandom(engine::Random& random) const {
  std::vector<WaveList> ranks;
  // Rank 0 uses pools 10 to 19, rank 9 only 19 to 25, because the end stops at 26.
  for (int rank = 0; rank < 10; ++rank)
    ranks.push_back(CreatListWaveRandom(10 + rank, std::min(20 + rank, 26), 3, random));
  return ranks;
}

std::vector<std::vector<WaveList>> CreatMapArena::ShowMapFix(engine::Random& random) const {
  constexpr int kFirstRank = 5, kLastRank = 9, kListsPerRank = 5, kPools = 16, kFirstDraws = 6;
  std::vector<std::vector<WaveList>> ranks;
  for (int rank = kFirstRank, boss = 10; rank <= kLastRank; ++rank, boss += 2) {
    std::vector<WaveList>& lists = ranks.emplace_back();
    for (int i = 0; i < kListsPerRank; ++i) lists.push_back(CreatMap(rank, rank + kPools, kFirstDraws, boss, random));
  }
  return ranks;
}

std::string CreatMapArena::DisplayLisWave(const WaveList& waves) {
  std::string text;
  for (std::size_t i = 0; i < waves.size(); ++i) text += (i == 0 ? "" : ", ") + std::to_string(waves[i]);
  return text;
}
