/*
 * Checks which map template each play mode picks, which hazards a started stage brings and when
 * they come. The map tests set the global mode and stage values and compare MapPath with a fixed
 * path, or draw it often enough to see its whole random range. The hazard tests register bare
 * templates under the spawner's pool ids, set the mode, call StartPlayOfSpawner and step the
 * headless engine, counting what has appeared. The settings have to be made before that call,
 * because play begins on them.
 */
#include "game/stage/loading/GP_Spawner.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/records/survival/Board_Survival.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// One row of the map table. The name becomes the suffix of the generated test's name, so it must
// be unique and hold no spaces or dashes.
struct MapCase {
  const char* name;
  PlayMode mode;
  bool branch;
  EndlessType survival;
  const char* path;
};

class SpawnerMaps : public ::testing::TestWithParam<MapCase> {
 protected:
  engine::testing::HeadlessEngine headless;
};

TEST_P(SpawnerMaps, ThePlayModeChoosesTheMapTemplate) {
  const MapCase& c = GetParam();
  GameMode::playMode() = c.mode;
  // The three numbers differ, 3 for the boss, 7 for the main stage and 12 for the branch, so the
  // digits in the path show which one was used: BranchStage has to end in 0012, not 0007.
  GameMode::indexBoss() = 3;
  Stage_Datas::IsBranch() = c.branch;
  Stage_Datas::StageCurrent() = 7;
  Stage_Datas::StageBranchCurrent() = 12;
  Board_Survival::type() = c.survival;
  EXPECT_EQ(GP_Spawner::MapPath(), c.path);
}

// The obstacle course expects number 0000 although the test sets none of its indices to 0, so that
// map follows neither the stage, the branch nor the boss number.
INSTANTIATE_TEST_SUITE_P(Modes, SpawnerMaps,
                         ::testing::Values(MapCase{"MainStage", PlayMode::Normal, false, EndlessType::Normal,
                                                   "Datas/Maps/Terrains/Map-0007"},
                                           MapCase{"BranchStage", PlayMode::Normal, true, EndlessType::Normal,
                                                   "Datas/Maps/Terrains_Branch/Map-0012"},
                                           MapCase{"BossFight", PlayMode::FightBoss, false, EndlessType::Normal,
                                                   "Datas/Maps/Map_FightBosses/Map-0003"},
                                           MapCase{"ObstacleCourse", PlayMode::Survival, false, EndlessType::Obstacle,
                                                   "Datas/Maps/Terrains_Branch/Map-0000"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(GP_Spawner, RandomMapsCoverExactlyTheTenNumbers) {
  engine::testing::HeadlessEngine headless;
  for (PlayMode mode : {PlayMode::Challange, PlayMode::Survival, PlayMode::Arena, PlayMode::PVP, PlayMode::TryPlayer}) {
    GameMode::playMode() = mode;
    std::set<std::string> paths;
    // With ten equally likely numbers, the chance that 400 draws miss one is about 10 * 0.9^400,
    // below 1e-17, so the count does not depend on luck in practice.
    for (int i = 0; i < 400; ++i) paths.insert(GP_Spawner::MapPath());
    ASSERT_EQ(paths.size(), 10u) << static_cast<int>(mode);
    // The try-out mode draws from a folder of its own; the other four modes in the list share one.
    const char* folder =
        mode == PlayMode::TryPlayer ? "Datas/Maps/Map_TryPlayer/Map-" : "Datas/Maps/Map_Challange/Map-";
    // The numbers are padded to four digits, so the set's text order is also number order and its
    // two ends are the lowest and highest map drawn.
    EXPECT_EQ(*paths.begin(), std::string(folder) + "0000");
    EXPECT_EQ(*paths.rbegin(), std::string(folder) + "0009");
  }
}

// Registers a minimal pooled object: the pool id is what the spawner's constants refer to, and
// Sub_Object is what the laser test counts. A path that already loads is left alone, so tests can
// repeat the call, but a second call with another id would not change the first template.
void RegisterHazard(const char* path, int poolId) {
  if (engine::Resources::TryLoad(path)) return;
  engine::Resources::RegisterTemplate(path, [poolId](engine::GameObject& root) {
    root.AddComponent<ObjectPool>().id = poolId;
    root.AddComponent<Sub_Object>();
    // The template starts inactive, so an instance counts as on the field only once something has
    // activated it.
    root.SetActive(false);
  });
}

// The stage's spawner with its pool, as play begins on the settings the test made.
void StartPlayOfSpawner() {
  engine::GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
  engine::GameObject& director = engine::GameObject::Create("GP_Manager");
  director.AddComponent<GP_Setup>();
  GP_Spawner& spawner = director.AddComponent<GP_Spawner>();
  // LoadPlayer is not called here, so these tests exercise the hazards without the step that
  // places the map.
  spawner.parentMaps = engine::GameObject::Create("Maps").transform();
  GP_States::gameState() = GameState::Playing;
  spawner.SpawnEnemies();
}

TEST(GP_Spawner, LaserStrikesFallAwayFromTheEscortEveryTwelveSecondsAfterSix) {
  RegisterHazard("PoolingObjects/Test_Escort", GP_Spawner::kPoolEscort);
  RegisterHazard("PoolingObjects/Test_Laser", GP_Spawner::kPoolLaser);
  engine::testing::HeadlessEngine headless;
  GameMode::playMode() = PlayMode::Challange;
  GameMode::indexChallange() = 0;                     // brings the escort
  GameMode::listChallangeMissionActived()[3] = true;  // automatic laser strikes
  StartPlayOfSpawner();

  engine::GameObject* escort = GP_Datas::Instance().ship.get();
  ASSERT_NE(escort, nullptr);
  EXPECT_EQ(escort->transform().position(), (engine::Vector3{0, -15, 4.5f}));
  // Moving the escort to the left gives "away" a definite side: the strikes below must then land
  // between 1.5 and 5 on the x axis.
  escort->transform().SetPosition({-2, -15, 4.5f});

  // The escort carries a Sub_Object too. The subtraction is unsigned and would wrap with no object
  // at all, which the check for a non-null escort above rules out.
  auto strikes = [&] { return headless.world.FindObjectsOfType<Sub_Object>().size() - 1; };  // less the escort
  // At 60 frames a second, 350 frames are 5.83 seconds, just short of the first strike; the next
  // 20 reach 6.17 seconds, just past it.
  headless.Frames(5 * 60 + 50);
  EXPECT_EQ(strikes(), 0u);
  headless.Frames(20);
  EXPECT_EQ(strikes(), 1u);
  // Twenty more intervals of 12 seconds make 1 + 20 = 21 strikes. The templates hold nothing that
  // retires them, so earlier strikes stay in the count.
  headless.Frames(12 * 60 * 20);
  EXPECT_EQ(strikes(), 21u);
  for (Sub_Object* hazard : headless.world.FindObjectsOfType<Sub_Object>()) {
    if (&hazard->gameObject() == escort) continue;
    const engine::Vector3 at = hazard->transform().position();
    EXPECT_GE(at.x, 1.5f);
    EXPECT_LE(at.x, 5);
    EXPECT_EQ(at.y, 10);
  }

  GP_States::gameState() = GameState::Endgame;  // the next strike does not come
  // The wait of 13 seconds is longer than the 12 second interval, so a strike still scheduled
  // would show up as number 22.
  headless.Frames(13 * 60);
  EXPECT_EQ(strikes(), 21u);
}

// One row of the hazard table: the inputs come first, and the last three flags say which hazards
// must appear.
struct HazardCase {
  const char* name;
  PlayMode mode;
  bool branch;
  int stage, level, stageMode;
  bool emp, escort, lasers;
};

class SpawnerHazards : public ::testing::TestWithParam<HazardCase> {
 protected:
  // The headless member is built before this body runs, so the templates are registered with the
  // engine already up.
  SpawnerHazards() {
    RegisterHazard("PoolingObjects/Test_EMP", GP_Spawner::kPoolEMP);
    RegisterHazard("PoolingObjects/Test_Escort", GP_Spawner::kPoolEscort);
    RegisterHazard("PoolingObjects/Test_Laser", GP_Spawner::kPoolLaser);
  }
  // The pooled hazards of `poolId` on the field.
  int OnField(int poolId) {
    int count = 0;
    // Matching the id alone would also count pooled objects that are waiting inactive, hence the
    // second condition.
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>())
      if (pooled->id == poolId && pooled->gameObject().activeInHierarchy()) ++count;
    return count;
  }
  engine::testing::HeadlessEngine headless;
};

TEST_P(SpawnerHazards, TheCampaignStageKindAndMissionLevelBringTheirHazards) {
  const HazardCase& c = GetParam();
  GameMode::playMode() = c.mode;
  GameMode::indexChallange() = 2;
  GameMode::listChallangeMissionActived()[4] = c.mode == PlayMode::Challange;  // an EMP at the start
  Stage_Datas::IsBranch() = c.branch;
  // Both indices get the row's stage, so the branch flag alone decides which kind of stage it is.
  Stage_Datas::StageCurrent() = Stage_Datas::StageBranchCurrent() = c.stage;
  Stage_Datas::LevelCurrent() = c.level;
  Stage_Datas::ModeCurrent() = c.stageMode;
  StartPlayOfSpawner();

  EXPECT_EQ(OnField(GP_Spawner::kPoolEMP), c.emp ? 1 : 0) << c.name;
  EXPECT_EQ(GP_Datas::Instance().ship != nullptr, c.escort) << c.name;
  EXPECT_EQ(OnField(GP_Spawner::kPoolEscort), c.escort ? 1 : 0) << c.name;
  // At 6.5 seconds the first strike, due at 6, has fallen and the second, due at 15, has not.
  headless.Frames(static_cast<int>(6.5f * 60));
  EXPECT_EQ(OnField(GP_Spawner::kPoolLaser), c.lasers ? 1 : 0) << c.name;
  if (!c.lasers) return;
  // Every 9 seconds on a campaign stage, until its boss wave starts.
  headless.Frames(9 * 60);
  // The clock now stands at 15.5 seconds, so the strikes of 6 and 15 seconds are both there.
  EXPECT_EQ(OnField(GP_Spawner::kPoolLaser), 2) << c.name;
  Observer::EventDispatcher::Instance().PostEvent(EventID::WaveBossStartEvent);
  // Without the boss wave event, strikes at 24 and 33 seconds would fall within this wait, which
  // ends at 35.5.
  headless.Frames(20 * 60);
  EXPECT_EQ(OnField(GP_Spawner::kPoolLaser), 2) << c.name;
}

// The rows pin down that level and stage mode act together: mode 1 brings lasers at level 1, and
// lasers with an EMP at level 2. StarStage has that same level 2 and mode 1 but is a branch stage,
// so it must bring nothing. In the challenge row the EMP comes from the mission flag, and its
// level and mode must not add lasers.
INSTANTIATE_TEST_SUITE_P(
    Stages, SpawnerHazards,
    ::testing::Values(HazardCase{"StarStage", PlayMode::Normal, true, 4, 2, 1, false, false, false},
                      HazardCase{"EscortStage", PlayMode::Normal, true, 9, 0, 0, false, true, false},
                      HazardCase{"SpecialEnemyStage", PlayMode::Normal, true, 7, 2, 2, false, false, false},
                      HazardCase{"PlainLevel", PlayMode::Normal, false, 7, 0, 2, false, false, false},
                      HazardCase{"LevelOneEasy", PlayMode::Normal, false, 7, 1, 0, false, false, false},
                      HazardCase{"LevelOneHard", PlayMode::Normal, false, 7, 1, 1, false, false, true},
                      HazardCase{"LevelOneHell", PlayMode::Normal, false, 7, 1, 2, true, false, false},
                      HazardCase{"LevelTwoEasy", PlayMode::Normal, false, 7, 2, 0, false, false, true},
                      HazardCase{"LevelTwoHard", PlayMode::Normal, false, 7, 2, 1, true, false, true},
                      HazardCase{"ChallengeEmpMission", PlayMode::Challange, false, 7, 2, 2, true, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
