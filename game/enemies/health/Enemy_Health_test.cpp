/*
 * Checks the damage formula and the start health factor with tables of cases. The first test feeds
 * single hits to a fresh Enemy_Health and watches the health and both callbacks. The second writes
 * the play mode, stage and wave state that HealthFactor reads, then compares the result with a
 * hand-worked factor.
 */
#include "game/enemies/health/Enemy_Health.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/progress/WaveCounters.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

class EnemyHealthTest : public ::testing::Test {
 protected:
  // The play mode is shared state that outlives a test, so it is put back for whichever test runs
  // next.
  ~EnemyHealthTest() override { GameMode::playMode() = PlayMode::Normal; }
  engine::testing::HeadlessEngine run;
};

TEST_F(EnemyHealthTest, ArmourShapesEachHitAndImmunityYieldsOnlyToHitsThatIgnoreIt) {
  struct Case {
    const char* what;
    float armor;
    bool noDamage, ignoreInvincible;
    float hp, damage;
    float hpAfter;
    int flashes;
    float lostReported;  // 0: the lost-health callback is not called
  } const cases[] = {
      {"no armour", 0, false, false, 100, 10, 90, 1, 10},
      {"armour 100 halves", 100, false, false, 100, 10, 95, 1, 5},
      {"armour -100 adds half", -100, false, false, 100, 10, 85, 1, 15},
      {"very low armour nears twice", -1e6f, false, false, 100, 10, 80, 1, 20},
      {"immune", 0, true, false, 100, 10, 100, 0, 0},
      {"immunity ignored", 0, true, true, 100, 10, 90, 1, 10},
      {"already dead", 0, false, false, 0, 10, 0, 0, 0},
      {"nothing lost", 0, false, false, 100, 0, 100, 1, 0},
      {"never below zero", 0, false, false, 100, 250, 0, 1, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto& health = engine::GameObject::Create("Enemy").AddComponent<Enemy_Health>();
    health.armor = c.armor;
    health.noDamage = c.noDamage;
    int flashes = 0;
    float lost = 0;
    health.hitCallback.push_back([&] { ++flashes; });
    // Summed rather than assigned, so a callback that ran twice for one hit would show.
    health.hitDamageCallback.push_back([&](float amount) { lost += amount; });
    float hp = c.hp;
    health.CalculateDamage(c.damage, hp, c.ignoreInvincible);
    // The very low armour row needs the tolerance: its factor is 2 - 100/1000100, which leaves
    // just under 80.001 health.
    EXPECT_NEAR(hp, c.hpAfter, 1e-3f);
    EXPECT_EQ(flashes, c.flashes);
    EXPECT_NEAR(lost, c.lostReported, 1e-3f);
  }
}

TEST_F(EnemyHealthTest, StartHealthFollowsThePlayModeAndTheCampaignProgress) {
  struct Case {
    const char* what;
    PlayMode mode;
    int stage, difficulty, missionLevel, wave;
    int id;
    float factor;
  } const cases[] = {
      {"stage 11", PlayMode::Normal, 11, 0, 0, 0, 30001, 0.5495f},
      {"stage 12", PlayMode::Normal, 12, 0, 0, 0, 30001, 0.578f},
      {"stage 3 X mission, boss", PlayMode::Normal, 3, 0, 2, 0, 36001, 0.2815f * 3},
      {"stage 20 hard", PlayMode::Normal, 20, 1, 0, 0, 30001, 1.85135f},
      {"stage 20 hard S mission", PlayMode::Normal, 20, 1, 1, 0, 30001, 1.85135f * 2.85f},
      {"stage 30 hell S mission", PlayMode::Normal, 30, 2, 1, 0, 30001, 3.95f * 3.35f},
      {"stage 30 hell S mission, boss", PlayMode::Normal, 30, 2, 1, 0, 36001, 3.95f * 2.95f},
      {"stage 200", PlayMode::Normal, 200, 0, 0, 0, 30001, 0.689999f * 200 + 0.5f},
      {"enemy 30010 before stage 19", PlayMode::Normal, 18, 2, 2, 0, 30010, 1},
      {"enemy 30010 from stage 19", PlayMode::Normal, 19, 0, 0, 0, 30010, 0.6235f},
      {"boss fight 2, wave 3", PlayMode::FightBoss, 0, 0, 0, 3, 30001, 0.7f + 0.5f + (2.f / 15 + 0.2f) * 3},
      {"challenge level 0", PlayMode::Challange, 0, 0, 0, 0, 30001, 0.15f},
      {"survival wave 10", PlayMode::Survival, 0, 0, 0, 10, 30001, 0.135f + 1.689f * 8 + 2.4f * 2},
      {"try-out", PlayMode::TryPlayer, 0, 0, 0, 0, 30001, 0.1f},
      {"arena rank 1, wave 10", PlayMode::Arena, 0, 0, 0, 10, 30001, 0.99f + (0.2f + 0.39f * 2 + 0.5f) * 10},
      {"arena boss", PlayMode::Arena, 0, 0, 0, 10, 36001, (0.99f + (0.2f + 0.39f * 2 + 0.5f) * 10) / 2.35f},
      {"match wave 2", PlayMode::PVP, 0, 0, 0, 2, 30001, 0.15f + 0.22f * 2},
  };
  // Every row sets the same list of values, so nothing carries over from the row before. The boss
  // fight, challenge and match rows also expect the fight level, challenge level and match rank to
  // be 0, which nothing here sets.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameMode::playMode() = c.mode;
    Stage_Datas::IsBranch() = false;
    Stage_Datas::StageCurrent() = c.stage;
    Stage_Datas::ModeCurrent() = c.difficulty;
    Stage_Datas::LevelCurrent() = c.missionLevel;
    // Boss 2 and arena rank 1 hold for the whole table; the expected factors are worked out with
    // them.
    GameMode::indexBoss() = 2;
    GameMode::waveIndex() = c.wave;
    GameMode::arenaRank() = 1;
    // All three counters get the row's wave, as each mode reads its own.
    WaveCounters::Current().indexWaveSurvival = c.wave;
    WaveCounters::Current().IndexWaveArena = c.wave;
    WaveCounters::Current().IndexWavePvP = c.wave;
    // For example, the stage 3 boss row is 0.0045 x 3 + 0.268 = 0.2815, times 3 for a boss at
    // mission level 2 in mode 0.
    EXPECT_NEAR(Enemy_Datas::HealthFactor(c.id), c.factor, 1e-3f);
  }

  engine::SceneManager::Define(7, "Home", [] {});
  // Comes after the table because HealthFactor returns 1 for every mode once the Home scene is
  // loaded.
  run.world.scenes().LoadScene("Home");
  // The try-out mode would give 0.1, so a result of 1 shows that the scene is tested before the
  // mode.
  GameMode::playMode() = PlayMode::TryPlayer;
  EXPECT_EQ(Enemy_Datas::HealthFactor(30001), 1) << "enemies shown at home keep their health";
}

}  // namespace
