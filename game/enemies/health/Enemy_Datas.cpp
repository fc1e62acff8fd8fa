/*
 * Sets an enemy's start health for a new life. Init takes a base value by pool id and multiplies
 * it by HealthFactor, which picks a formula by play mode and feeds it the current stage, wave,
 * rank or level. Init applies the factor once, so later progress does not rescale an enemy that is
 * already alive.
 */
#include "game/enemies/health/Enemy_Datas.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/foundation/pool/IPooling.h"
#include "game/records/challange/Board_Challange.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/records/enemies/StageProgress.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/survival/Board_Survival.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/progress/WaveCounters.h"

namespace {

float F(int v) { return static_cast<float>(v); }

// The campaign stage's factor: stage term and base by the stage's band, raised by the
// difficulty, then the mission level's multiplier.
float StageFactor(int id) {
  const StageProgress progress = StageProgress::Current();
  const int s = progress.stage, m = progress.mode, level = progress.level;
  // Before stage 19 this enemy keeps its plain health, whatever the difficulty or mission level.
  if (id == 30010 && s < 19) return 1;
  float c, b;
  if (s <= 11) {
    c = 0.0045f * F(s);
    b = s <= 2 ? 0.19f : s <= 4 ? 0.268f : s <= 10 ? 0.39f : 0.5f;
  } else {
    struct Band {
      int upTo;
      float d;
    };
    static constexpr Band kBands[] = {{20, 0.0065f}, {29, 0.009f}, {38, 0.016f}, {48, 0.022f}, {55, 0.032f},
                                      {60, 0.042f},  {70, 0.055f}, {80, 0.075f}, {90, 0.1f},   {100, 0.135f},
                                      {110, 0.168f}, {120, 0.18f}, {130, 0.21f}, {140, 0.23f}, {160, 0.25689f},
                                      {180, 0.286f}, {190, 0.33f}};
    float d = 0.689999f;
    // The first band that reaches the stage wins, so the rows must stay in ascending order. Stage
    // 12 falls in the first row: 0.0065 x 12 + 0.5 = 0.578. Stages above 190 keep the starting d.
    for (const Band& band : kBands)
      if (s <= band.upTo) {
        d = band.d;
        break;
      }
    c = d * F(s);
    b = 0.5f;
  }
  // Below stage 21 the harder modes use one common slope and ignore c. Stage 20 in mode 1 gives
  // 0.5 + 1.65 x (0.689 + 0.13) = 1.85135.
  float factor;
  if (m == 0) factor = c + b;
  else if (m == 1) factor = b + 1.65f * (s < 21 ? 0.689f + 0.0065f * F(s) : c + 0.689f);
  else factor = b + 2.5f * (s < 21 ? 0.9f + 0.0065f * F(s) : c + 0.9f);
  // Also keeps the table lookup below in range: only levels 1 and 2 with modes 0 to 2 have an
  // entry.
  if (progress.branch || m < 0 || m > 2 || level < 1 || level > 2) return factor;
  const bool boss = Enemy_Datas::IsBosses(id);
  // Rows: mission level 1, 2; columns: difficulty mode 0, 1, 2.
  static constexpr float kMission[2][3] = {{1.95f, 2.85f, 3.35f}, {3.65f, 3.8f, 3.9f}};
  static constexpr float kMissionBoss[2][3] = {{1.95f, 2.85f, 2.95f}, {3, 3.15f, 3.25f}};
  return factor * (boss ? kMissionBoss : kMission)[level - 1][m];
}

}  // namespace

bool Enemy_Datas::IsBosses(int id) { return Enemy_Data_Balance::IsBosses(id); }

float Enemy_Datas::HealthFactor(int id) {
  // Tested before the play mode, which may still hold a value that would scale the health.
  if (StageProgress::InHomeScene()) return 1;
  const WaveCounters& waves = WaveCounters::Current();
  switch (GameMode::playMode()) {
    case PlayMode::Normal: return StageFactor(id);
    case PlayMode::FightBoss: {
      // Boss 2 at wave 3 gives 0.7 + 0.5 + (2/15 + 0.2) x 3 = 2.2, plus 0.05 per fight level.
      const float b = F(GameMode::indexBoss()), w = F(GameMode::waveIndex());
      return 0.35f * b + 0.5f + (b / 15 + 0.2f) * w +
             0.05f * F(Board_FightBoss::GetFightBossLevel(GameMode::indexBoss()));
    }
    case PlayMode::Challange: {
      const float factor = 0.15f + 0.9f * F(Board_Challange::GetChallangeLevel(GameMode::indexChallange()));
      return GameMode::IsActiveChallangeMissions(2) ? factor * 2.689f : factor;
    }
    case PlayMode::Survival: {
      // The terms add up, so growth per wave steepens after waves 2, 8 and 20. Normal wave 10
      // gives 0.135 + 1.689 x 8 + 2.4 x 2 = 18.447.
      const int w = waves.indexWaveSurvival;
      if (Board_Survival::type() == EndlessType::Normal)
        return 0.135f + 1.689f * F(std::max(0, w - 2)) + 2.4f * F(std::max(0, w - 8)) + 5 * F(std::max(0, w - 20));
      return 0.1689f + 0.12f * F(std::max(0, w - 2));
    }
    case PlayMode::TryPlayer: return 0.1f;
    case PlayMode::Arena: {
      const float r = F(GameMode::arenaRank());
      const int w = waves.IndexWaveArena;
      // The per-wave rate itself grows after waves 8 and 20. Rank 1 at wave 10 gives 0.99 + (0.2 +
      // 0.78 + 0.5) x 10 = 15.79.
      const float factor =
          0.1f + 0.89f * r + (0.2f + 0.39f * F(std::max(0, w - 8)) + 0.89f * F(std::max(0, w - 20)) + 0.5f * r) * F(w);
      return IsBosses(id) ? factor / 2.35f : factor;
    }
    case PlayMode::PVP: {
      const float r = F(PVP_Manager::PvpRank());
      return 0.15f + 0.5f * r + (r / 15 + 0.22f) * F(waves.IndexWavePvP);
    }
  }
  return 1;
}

void Enemy_Datas::Init() {
  const IPooling* pooled = GetComponent<IPooling>();
  // An object without IPooling gets id 0, which the boss rule counts as a boss.
  const int id = pooled ? pooled->GetID() : 0;
  StartHpPoint = Enemy_Get_Datas::GetStartHealthPoint(id);
  if (StartHpPoint == 0) StartHpPoint = StartHealthPoint;
  StartHpPoint *= HealthFactor(id);
  IsAlive = true;
  IsInvisible = false;
  // Copied last, after the fallback and the scaling, so the life starts at full scaled health.
  CurrentHealthPoint = StartHpPoint;
}
