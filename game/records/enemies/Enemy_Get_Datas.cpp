/*
 * Answers lookups in three constant tables keyed by pool id and scales a weapon's nominal damage
 * to the current run. The tables are independent, so an id may have health but no damage entry.
 * GetDamagePowered passes damage through in the Home scene; otherwise the play mode selects a
 * formula, with StageDamage serving the campaign. Each formula is linear in the nominal damage,
 * and the inputs are read afresh on each call, so the result follows the wave and level of that
 * moment.
 */
#include "game/records/enemies/Enemy_Get_Datas.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "game/foundation/debug/Debug.h"
#include "game/records/challange/Board_Challange.h"
#include "game/records/enemies/StageProgress.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/survival/Board_Survival.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/progress/WaveCounters.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using Table = std::unordered_map<int, float>;
constexpr float kUnkillable = 1e8f;

// Built on the first call and kept for the rest of the program, so the returned reference stays
// valid. An id written twice would not fail to compile; the map would keep just one of the
// entries.
const Table& AllStartHealthPointEnemies() {
  static const Table table = {
      {30000, 2400},        {30001, 1000},        {30002, 6800},        {30003, 650},         {30004, 4200},
      {30005, 4200},        {30006, 75000},       {30007, 14200},       {30008, 12000},       {30009, 9000},
      {30010, 68888},       {300011, 5600},       {30011, 4800},        {30012, 5800},        {30013, 68000},
      {30014, 88800},       {30015, 19800},       {30016, 19800},       {30017, 2400},        {30018, 32000},
      {30019, 2400},        {30020, 9000},        {30021, 6800},        {30022, 1500},        {30023, 5000},
      {30024, 1500},        {30025, 15000},       {30026, 5000},        {30027, 35000},       {30028, 65000},
      {30029, 5000},        {30030, 6500},        {30031, 20000},       {30032, 20000},       {30033, kUnkillable},
      {30034, kUnkillable}, {30035, kUnkillable}, {30036, kUnkillable}, {30037, kUnkillable}, {30038, 15500},
      {30039, 300000},      {30040, 255500},      {30041, kUnkillable}, {30042, kUnkillable}, {30043, kUnkillable},
      {30044, kUnkillable}, {30045, kUnkillable}, {30046, kUnkillable}, {30047, kUnkillable}, {30048, kUnkillable},
      {30049, kUnkillable}, {30050, kUnkillable}, {30051, kUnkillable}, {30052, kUnkillable}, {30053, kUnkillable},
      {30054, kUnkillable}, {30055, kUnkillable}, {30056, kUnkillable}, {30057, kUnkillable}, {30058, 1500},
      {30059, 12000},       {30060, 15000},       {31002, 20000},       {31003, 22000},       {31004, 31000},
      {31005, 40000},       {31006, 32000},       {31007, 48000},       {31008, 53000},       {31009, 58000},
      {31010, 15000},       {31011, 160000},      {31012, 186000},      {31013, 58000},       {31014, 86000},
      {31015, 75000},       {31016, 48000},       {31017, 15000},       {33002, 36000},       {33003, 48000},
      {33004, 48000},       {33005, 28000},       {34001, 2500},        {34003, 4000},        {34004, 6000},
      {34005, 9000},        {34006, 12000},       {36001, 500000},      {36002, 560000},      {36003, 400000},
      {36004, 480000},      {38001, 7200},        {32025, 10000},       {32026, 10000},
  };
  return table;
}

const Table& AllStartDamageEnemies() {
  static const Table table = {
      {36001, 600},  {36002, 600},  {36003, 600}, {39001, 600}, {39002, 600}, {39003, 800}, {39004, 900}, {39005, 600},
      {30001, 300},  {30002, 400},  {30003, 300}, {30004, 450}, {30005, 450}, {30006, 450}, {30009, 600}, {30010, 600},
      {30011, 600},  {30012, 600},  {30017, 300}, {30018, 300}, {30019, 300}, {31002, 600}, {31003, 600}, {31004, 900},
      {31005, 1500}, {31006, 1500}, {33002, 600}, {38001, 300}, {34001, 450}, {33003, 300},
  };
  return table;
}

const Table& AllHitEmenyReactDamage() {
  static const Table table = {
      {30009, 1500}, {30015, 3000}, {30016, 3000}, {30029, 5000}, {30030, 5500}, {30031, 100000}, {30032, 100000},
  };
  return table;
}

float Lookup(const Table& table, int id, const char* missing) {
  const auto found = table.find(id);
  if (found != table.end()) return found->second;
  // The zero returned below looks like an ordinary value to the caller, so this log line is the
  // only sign that an id is absent.
  Morvix::Utility::Debug::Log(missing + std::to_string(id));
  return 0;
}

// The campaign stage's weapon factor: the stage term a, raised by the difficulty and the
// mission level, over the divisor of the stage's band.
float StageDamage(float crtDamage) {
  const StageProgress progress = StageProgress::Current();
  const int s = progress.stage, m = progress.mode, level = progress.level;
  const float sf = static_cast<float>(s);
  float a;
  // The three pieces give the stage term a. Stage 10 in mode 0 at level 0 has a = 1.29, so a
  // nominal 100 becomes (1.29 + 0.3) × 100 / 2.68 = 59.33.
  if (s <= 15) {
    a = 0.129f * sf;
  } else if (s <= 60) {
    a = 1.335f + 0.168f * static_cast<float>(s - 15);
    // From stage 30 the term loses 1.2% of itself per further stage: stage 49 has 7.047 cut by
    // 22.8% to 5.44. At stage 60 the cut is 36%, leaving about 5.69, where the next piece starts,
    // so changing one piece opens a step between them.
    if (s >= 30) a = a - std::min(0.012f * static_cast<float>(s - 30) * a, a);
  } else {
    a = 5.69f + 0.0125f * static_cast<float>(s - 60);
  }
  // Early stages add a fixed amount because their term is small: doubling it at stage 1 would add
  // only 0.129. Mode 2 switches to a multiplier after stage 20, mode 1 after stage 25.
  if (m == 2) a = s <= 20 ? a + 2.5f : 2 * a;
  else if (m == 1) a = s <= 25 ? a + 1.2f : 1.39f * a;
  // Branch stages skip the mission bonus. For the others k grows with the mode: in mode 2 it is
  // 5.05, so stage 30 at level 2 has 2 × 3.855 + 5.05 = 12.76 and turns 100 into 593.64.
  if (!progress.branch) {
    const float k = 1 + 1.35f * static_cast<float>(m + 1);
    if (level == 2) a = a + k;
    else if (level == 1) a = a + 0.5f * k;
  }
  struct Band {
    int upTo;
    float divisor;
  };
  // Must ascend by `upTo`, since the first band that holds the stage is taken. Bounds are
  // inclusive, and a smaller divisor means more damage. A band edge can outweigh the growth of a
  // or fall short of it, so retuning either moves the steps between stages.
  static constexpr Band kBands[] = {{2, 3.6f},  {7, 3},      {15, 2.68f},  {50, 2.2f},    {70, 1.89f},
                                    {90, 1.5f}, {100, 1.1f}, {120, 0.68f}, {160, 0.369f}, {190, 0.23f}};
  // Stands for stages above 190, which match no band.
  float d = 0.1f;
  for (const Band& band : kBands)
    if (s <= band.upTo) {
      d = band.divisor;
      break;
    }
  return (a + 0.3f) * crtDamage / d;
}

}  // namespace

float Enemy_Get_Datas::GetStartHealthPoint(int enemyId) {
  return Lookup(AllStartHealthPointEnemies(), enemyId, "Chua co du lieu hp cua: ");
}

float Enemy_Get_Datas::GetStartDamage(int enemyId) {
  return Lookup(AllStartDamageEnemies(), enemyId, "Chua co du lieu dmg cua: ");
}

float Enemy_Get_Datas::GetEnemyReactDamage(int enemyId) {
  // Searches directly instead of through Lookup, because absence is a normal answer here: it
  // should not log, and -1 keeps it apart from a damage of 0.
  const auto found = AllHitEmenyReactDamage().find(enemyId);
  return found == AllHitEmenyReactDamage().end() ? -1 : found->second;
}

float Enemy_Get_Datas::GetDamagePowered(float crtDamage) {
  // Comes before the switch, so the Home scene wins whatever play mode is still set.
  if (StageProgress::InHomeScene()) return crtDamage;
  const auto f = [](int v) { return static_cast<float>(v); };
  const WaveCounters& waves = WaveCounters::Current();
  switch (GameMode::playMode()) {
    case PlayMode::Normal: return StageDamage(crtDamage);
    case PlayMode::FightBoss: {
      // The wave here comes from GameMode, not from WaveCounters. Boss 2 at wave 3, level 0 has a
      // = 2.7 and gives (2.7 + 0.3 + 0.68 × 3 + 1) × 100 / 1.5 = 402.67.
      const float b = f(GameMode::indexBoss()), a = b + 0.35f * b, w = f(GameMode::waveIndex());
      const float level = f(Board_FightBoss::GetFightBossLevel(GameMode::indexBoss()));
      return (a + 0.3f + (a / 15 + 0.5f) * w + 1 + 0.02f * level) * crtDamage / 1.5f;
    }
    case PlayMode::Challange: {
      const float level = f(Board_Challange::GetChallangeLevel(GameMode::indexChallange()));
      // Level 0 still deals 36% of nominal; with mission 2 active a nominal 100 rises from 36 to
      // 90.
      const float damage = (0.36f + 0.69f * level) * crtDamage;
      return GameMode::IsActiveChallangeMissions(2) ? damage * 2.5f : damage;
    }
    case PlayMode::Survival: {
      const int w = waves.indexWaveSurvival;
      // The extra terms start after waves 8 and 20, and the max holds them at zero until then.
      // Wave 10 gives (0.2 + 6.89 + 3) × 100 / 1.5 = 672.67; the other endless types use the
      // gentler line below, 125.93 at the same wave.
      if (Board_Survival::type() == EndlessType::Normal)
        return (0.2f + 0.689f * f(w) + 1.5f * f(std::max(0, w - 8)) + 3 * f(std::max(0, w - 20))) * crtDamage / 1.5f;
      return (0.2f + 0.1689f * f(w)) * crtDamage / 1.5f;
    }
    case PlayMode::TryPlayer: return 0.05f * crtDamage;
    case PlayMode::Arena: {
      const float r = f(GameMode::arenaRank());
      const int w = waves.IndexWaveArena;
      // The rate itself grows past wave 8 and is then multiplied by the wave, so damage climbs
      // faster than linearly. Rank 1 at wave 10 has a rate of 1.5775, turning 100 into 1211.
      const float perWave = 1.89f * r / 12 + 0.3f + 0.56f * f(std::max(0, w - 8)) + 0.89f * f(std::max(0, w - 20));
      return (1.89f * r + 0.3f + perWave * f(w) + 0.2f) * crtDamage / 1.5f;
    }
    case PlayMode::PVP: {
      const float r = f(PVP_Manager::PvpRank()), w = f(waves.IndexWavePvP);
      return (r + 0.3f + (r / 5.6f + 0.69f) * w + 1) * crtDamage;
    }
  }
  // Reached by a play mode value that has no case above.
  return crtDamage;
}

std::vector<int> Enemy_Get_Datas::ListedEnemyIds() {
  std::vector<int> ids;
  for (const Table* table : {&AllStartHealthPointEnemies(), &AllStartDamageEnemies(), &AllHitEmenyReactDamage()})
    for (const auto& [id, value] : *table) ids.push_back(id);
  // Map iteration has no defined order and an id may come from more than one table; unique removes
  // only adjacent repeats, so the sort must come first.
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  return ids;
}
