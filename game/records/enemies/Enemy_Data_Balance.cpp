/*
 * Turns an enemy's pool id into coins, drone experience and mode scores by testing it against id
 * ranges. Coins may also depend on the shared random generator and the difficulty mode. Both
 * scores pick a base by id, scale it by the current wave through FactorAt and round it in Scored.
 */
#include "game/records/enemies/Enemy_Data_Balance.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/stage_content/progress/WaveCounters.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

bool IsOneOf(int id, std::initializer_list<int> ids) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// The wave factor of a score table: the first row whose wave bound lies above `wave`.
struct WaveFactor {
  int below;
  float factor;
};
template <std::size_t N>
float FactorAt(const WaveFactor (&rows)[N], float last, int wave) {
  // Rows must stand in ascending order of `below`, since the first match wins. The bound is
  // exclusive: in the survival table wave 5 gives 6, wave 6 gives 3, and wave 29 or later falls
  // through to `last`.
  for (const WaveFactor& row : rows)
    if (wave < row.below) return row.factor;
  return last;
}

// Halves round to the even neighbour: 11.5 becomes 12, but 32.5 becomes 32.
int Scored(float factor, int base) { return engine::Mathf::RoundToInt(factor * static_cast<float>(base)); }

}  // namespace

int Enemy_Data_Balance::GetBonusCoin(int id) {
  engine::Random& random = engine::Random::Global();
  if (id == 30010) return 200;
  if (id > 90000) return 0;
  if (id == 38001) return 10;
  if (id == 39001) return 200;
  if (id >= 39002 && id <= 39999) return 450;
  // The integer Range excludes its upper bound, so this gives 2 to 5 coins.
  if (id == 0) return random.Range(2, 6);
  if (id >= 36001 && id <= 36999) return 120;
  if (id >= 37001 && id <= 37999) return 250;
  // Ids with a fixed amount have returned by now without drawing, so they do not advance the
  // shared random sequence.
  if (random.Range(0.f, 100.f) > 20) return 0;
  // The cast truncates: modes 0, 1 and 2 give 11, 12 and 13, and with the exclusive bound the
  // largest handfuls are 10, 11 and 12 coins.
  const int n = static_cast<int>((1 + 0.1f * static_cast<float>(Stage_Datas::ModeCurrent())) * 11);
  return random.Range(1, n);
}

int Enemy_Data_Balance::GetBonusExp(int id) { return id < 31000 ? 6 : id < 36000 ? 10 : 30; }

int Enemy_Data_Balance::GetSurvivalScore(int id) {
  // These ids score a flat 1 at every wave, before any factor applies.
  if ((id >= 38000 && id <= 39000) || id >= 40000) return 1;
  int base;
  // The listed ids lie below 31000, so they must be tested before the range that would give them
  // 15.
  if (IsOneOf(id, {30006, 30007, 30013, 30014, 30018, 30027, 30028, 30039})) base = 40;
  else if (id < 31000) base = 15;
  else if (id < 36000) base = 23;
  else if (id < 37000) base = 85;
  else if (id < 38000) base = 230;
  else base = 500;
  static constexpr WaveFactor kFactors[] = {{6, 6}, {15, 3}, {23, 1.1f}, {29, 0.5f}};
  return Scored(FactorAt(kFactors, 0.2f, WaveCounters::Current().indexWaveSurvival), base);
}

int Enemy_Data_Balance::GetArenaScore(int idE, float /*timeLife*/) {
  // Unlike in survival, only 39000 itself is flat here; 38001 takes base 6 and scores 30 at wave
  // 3.
  if (idE == 39000 || idE >= 40000) return 1;
  int base;
  if (idE < 31000) base = 9;
  else if (idE < 36000) base = 25;
  else if (idE < 37000) base = 65;
  else if (idE < 38000) base = 180;
  else if (idE < 39000) base = 6;
  else base = 300;
  static constexpr WaveFactor kFactors[] = {{6, 5}, {15, 2}, {23, 1}, {29, 0.5f}};
  return Scored(FactorAt(kFactors, 0.2f, WaveCounters::Current().IndexWaveArena), base);
}
