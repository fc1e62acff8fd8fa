/*
 * Drives a map controller through the StageField fixture and checks where its layers, waves,
 * counters and queues end up. Tests that need the whole start sequence fill in a wave source or a
 * play mode, switch the map on with SetEnabled(true) and then step frames. The scrolling and queue
 * tests leave the map disabled and call its methods or its routine directly, so that nothing else
 * adds waves or moves layers. Stage, mode and run data live in shared statics, and each test sets
 * the ones it depends on before the map acts on them.
 */
#include "game/stage_content/map/MapController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/records/arena/ArenaManager.h"
#include "game/records/match/PVP_Manager.h"
#include "game/records/survival/Board_Survival.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/layouts/MapLayout.h"
#include "game/stage_content/layouts/WaveLayout.h"
#include "game/stage_content/map/LayoutTemplates.h"
#include "game/stage_content/map/StageField_test.h"
#include "game/stage_content/map/Wave.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace map_test {
namespace {

using Maps = StageField;

// Expected distances are positive downwards and the test negates them. The terrain covers its
// speed times multipleSpeed times boostSpeed, and the enemy layer its speed times multipleSpeed
// while it may move. Faster gives 0.5 * 1.25 = 0.625 and 2 * 1.25 = 2.5.
struct ScrollCase {
  const char* name;
  float multipleSpeed;
  bool isMoveEnemyLayer;
  float boostSpeed;
  float terrainDown, enemiesDown;  // after one second
};

class MapScrolling : public StageField, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(MapScrolling, MovesTheTerrainAndTheEnemyLayerByTheirSpeeds) {
  const ScrollCase& c = GetParam();
  map->allMoveLayers[0].speed = 0.5f;
  map->enemyParentMove.speed = 2;
  map->multipleSpeed = c.multipleSpeed;
  map->isMoveEnemyLayer = c.isMoveEnemyLayer;
  map->boostSpeed = c.boostSpeed;
  // The map is still disabled, so this frame does not scroll it. A step of its own would make 61
  // steps instead of 60 and miss the tolerance of 1e-4.
  Frames(1);
  for (int i = 0; i < 60; ++i) map->ScrollMap();  // one second of frames
  EXPECT_NEAR(map->allMoveLayers[0].parentLayer->localPosition().y, -c.terrainDown, 1e-4);
  EXPECT_NEAR(map->enemyParentMove.parentLayer->localPosition().y, -c.enemiesDown, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(Speeds, MapScrolling,
                         ::testing::Values(ScrollCase{"Normal", 1, true, 1, 0.5f, 2},
                                           ScrollCase{"Stopped", 0, true, 1, 0, 0},
                                           ScrollCase{"EnemyLayerHeld", 1, false, 1, 0.5f, 0},
                                           ScrollCase{"BoostLeavesTheEnemyLayer", 1, true, 2, 1, 2},
                                           ScrollCase{"Faster", 1.25f, true, 1, 0.625f, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Maps, TakeTheEnemyLayerOutOfTheScrollingLayersAndRecycleTheBackgroundTiles) {
  LayoutResult<MapLayout> layout = ParseMapLayout(R"({"bgLength": 10, "layers": [
      {"name": "Background", "z": 25, "speed": 0.2, "tiles": ["Space_0", "Space_1", "Space_2"]},
      {"name": "Enemy", "z": 7, "speed": 1}]})");
  ASSERT_TRUE(layout) << layout.error;
  engine::GameObject& root = engine::GameObject::Create("Map-0000");
  // The root stays inactive while BuildMap adds the layers, so that the controller is created with
  // its list complete. It is disabled before activation, so that it does not scroll while the test
  // moves a layer by hand.
  root.SetActive(false);
  BuildMap(root, *layout.value);
  MapController& built = *root.GetComponent<MapController>();
  built.SetEnabled(false);
  root.SetActive(true);

  // The map created last takes over from the fixture's own as the running instance.
  EXPECT_EQ(MapController::instance().get(), &built);
  // Two layers were authored and the one at index 1 was taken out, which leaves the background
  // alone.
  ASSERT_EQ(built.allMoveLayers.size(), 1u);
  EXPECT_EQ(built.allMoveLayers[0].parentLayer->gameObject().name(), "Layer_00 (Background)");
  EXPECT_EQ(built.enemyParentMove.parentLayer->gameObject().name(), "Layer_01 (Enemy)");
  EXPECT_EQ(built.parentWaves->parent(), built.enemyParentMove.parentLayer.get());
  EXPECT_EQ(built.parentMaps, built.allMoveLayers[0].parentLayer);
  ASSERT_EQ(built.countBg, 3);

  // The bottom tile, once below -1.5 tiles, goes to the top of the strip.
  engine::Transform& background = *built.allMoveLayers[0].parentLayer;
  // With tiles 10 high the limit is -15, and -15.01 is just past it. Three tiles make a strip of
  // 30, so tile 0 lands at -15.01 + 30 = 14.99, while tile 1, at -15.01 + 10 = -5.01, stays where
  // it is.
  background.SetLocalPosition({0, -15.01f, 25});
  built.ScrollBackgrounds();
  EXPECT_NEAR(built.listBackgrounds[0]->position().y, 14.99f, 1e-4);
  EXPECT_NEAR(built.listBackgrounds[1]->position().y, -5.01f, 1e-4);
}

// Wave templates registered in code under a test folder: (start offset, length).
void RegisterTestWave(int id, const std::string& layout) {
  const std::string path = WaveTemplatePath("Test/Waves/Wave_", id);
  // A path that already resolves is left alone, so an id keeps the first layout registered for it.
  if (engine::Resources::TryLoad(path)) return;
  // The layout text is captured by value because the builder can run after this function has
  // returned.
  engine::Resources::RegisterTemplate(
      path, [layout](engine::GameObject& root) { BuildWave(root, *ParseWaveLayout(layout).value); });
}

TEST_F(Maps, StackAFixedListWaveOnWaveByTheirStartOffsetsAndLengths) {
  // A wave's length is its end less its start, so the first two are 20 - 2 = 18 and 30 - 4 = 26
  // long.
  RegisterTestWave(1, R"({"indexWave": 1, "startPoint": 2, "endPoint": 20})");
  RegisterTestWave(2, R"({"indexWave": 2, "startPoint": 4, "endPoint": 30})");
  RegisterTestWave(3, R"({"indexWave": 3})");  // neither marker: offset 0, length 30
  map->fixedWaves = {1, 2, 3};
  map->fixedWaveFolder = "Test/Waves/Wave_";
  map->SetEnabled(true);
  Frames(1);
  const std::vector<Wave*> waves = map->parentWaves->gameObject().GetComponentsInChildren<Wave>();
  ASSERT_EQ(waves.size(), 3u);
  // The first at the origin; each next one with its start where the last left off.
  EXPECT_EQ(waves[0]->transform().localPosition().y, 0);
  EXPECT_EQ(waves[1]->transform().localPosition().y, 14);  // 18 - 4
  EXPECT_EQ(waves[2]->transform().localPosition().y, 40);  // 14 + 26
  // The third wave starts at 40 and is 30 long, so a fourth would have its start at 70.
  EXPECT_EQ(map->startPosition.y, 70);
  // Only the last of the list announces the end of the stage's spawning.
  Frames(2);
  // None of the waves holds an enemy, so all three end within these frames without any scrolling
  // to a spawn line.
  EXPECT_EQ(Events(EventID::WaveEndedEvent).size(), 3u);
  EXPECT_EQ(Events(EventID::SpawnEndedEvent).size(), 1u);
}

TEST_F(Maps, PutAnEmptyWaveInPlaceOfAMissingTemplate) {
  map->fixedWaves = {404};
  map->fixedWaveFolder = "Test/Missing/Wave_";
  // The capture has to be open before the map is enabled, or the message about the missing
  // template would go by unseen.
  foundation::testing::LogCapture log;
  map->SetEnabled(true);
  Frames(2);
  ASSERT_FALSE(log.lines().empty());
  // The id is padded to four digits in the path, so 404 is looked up as 0404.
  EXPECT_NE(log.lines()[0].text.find("\"Test/Missing/Wave_0404\""), std::string::npos) << log.lines()[0].text;
  EXPECT_EQ(Events(EventID::SpawnEndedEvent).size(), 1u);  // the stage does not wait for ever
}

TEST_F(Maps, SetTheRunsEnemyCountsFromTheStagesWaveTemplates) {
  Stage_Datas::StageCurrent() = 2;  // waves 113 and 5 under assets/: 13 enemies, 3 of them pinned
  RegisterTestWave(1, R"({"indexWave": 1})");
  // The wave that is placed holds no enemies, so the counts below can come only from the stage's
  // own table and not from the fixed list.
  map->fixedWaves = {1};
  map->fixedWaveFolder = "Test/Waves/Wave_";
  map->SetEnabled(true);
  Frames(1);
  // Pinned enemies are left out of the first count, 13 - 3 = 10, and kept in the second.
  EXPECT_EQ(GP_Datas::Instance().countEnemies, 10);
  EXPECT_EQ(GP_Datas::Instance().countAllEnemies, 13);
}

// A branch stage's kind picks its counters: the special enemies are its enemies to count on
// a special-enemies stage, and only a help stage counts its supply crates.
struct BranchCase {
  const char* name;
  int stage;
  bool countsSpecialEnemies, countsSupplies;
};

class BranchCounters : public StageField, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(BranchCounters, FollowTheKindOfTheBranchStage) {
  const BranchCase& c = GetParam();
  Stage_Datas::IsBranch() = true;
  Stage_Datas::StageBranchCurrent() = c.stage;
  const int special = Stage_Get_Datas::GetCountSpecialEnemies(c.stage);
  const int ordinary = Stage_Get_Datas::GetCountEnemies(c.stage);
  const int supplies = Stage_Get_Datas::GetCountSupplyNormal(c.stage);
  // Were the two counts equal, the expectation below would hold whichever of them the map had
  // picked.
  if (c.countsSpecialEnemies) {
    ASSERT_NE(special, ordinary) << "the stage's waves tell the counts apart";
  }
  // A stage without crates would report 0 either way and prove nothing.
  if (c.countsSupplies) {
    ASSERT_GT(supplies, 0) << "the stage's waves hold supply crates";
  }
  RegisterTestWave(1, R"({"indexWave": 1})");
  map->fixedWaves = {1};
  map->fixedWaveFolder = "Test/Waves/Wave_";
  map->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(GP_Datas::Instance().countEnemies, c.countsSpecialEnemies ? special : ordinary);
  EXPECT_EQ(GP_Datas::Instance().supplyCount, c.countsSupplies ? supplies : 0);
}

// Stages 2 and 9 are the controls: they must keep the ordinary enemy count and leave the supply
// count at 0.
INSTANTIATE_TEST_SUITE_P(Kinds, BranchCounters,
                         ::testing::Values(BranchCase{"Evade", 2, false, false},
                                           BranchCase{"SpecialEnemies", 7, true, false},
                                           BranchCase{"Protect", 9, false, false}, BranchCase{"Help", 11, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Maps, FeedSurvivalThreeWavesAtTheStartAndOneMorePerEndedWave) {
  GameMode::playMode() = PlayMode::Survival;
  Board_Survival::type() = EndlessType::Normal;
  std::vector<int> lasers, emps;
  // Each hook notes how many waves were queued when it was called, so the lists at the end show at
  // which waves the hooks fire.
  map->onSpawnLasers = [this, &lasers] { lasers.push_back(map->indexWaveSurvival); };
  map->onSpawnEMP = [this, &emps] { emps.push_back(map->indexWaveSurvival); };
  foundation::testing::LogCapture log;  // the pools' waves have no templates here: empty ones stand in
  map->SetEnabled(true);
  Frames(1);
  EXPECT_EQ(map->indexWaveSurvival, 3);
  EXPECT_EQ(map->startPosition.y, 90);  // three waves of 30
  Frames(1);                            // the three empty waves end, and three more come
  EXPECT_EQ(Events(EventID::WaveEndedEvent).size(), 3u);
  EXPECT_EQ(map->indexWaveSurvival, 6);
  EXPECT_EQ(map->startPosition.y, 180);
  while (map->indexWaveSurvival < 33) Frames(1);
  // The loop above runs past wave 30, so the second laser call is included. A call at any other
  // wave up to there would add an entry and fail the comparison.
  EXPECT_EQ(lasers, (std::vector<int>{12, 30}));
  EXPECT_EQ(emps, (std::vector<int>{27}));
}

TEST_F(Maps, QueueTheArenaAndPvPListsAndThenTheirPoolsPastTheirEnd) {
  GameMode::arenaRank() = 0;
  const WaveList arenaList = Map_Get_Datas::GetListMapArena(0, ArenaManager::RankMapsIndex());
  const WaveTable& pools = Map_Get_Datas::tables().AllArenaRandomMaps.at(0);
  ASSERT_EQ(arenaList.size(), 36u);
  // Boss waves are drawn from pool 1 and the others from pool 0, so the rank needs both before the
  // checks below mean anything.
  ASSERT_GT(pools.size(), 1u);
  ASSERT_FALSE(pools[1].empty());
  const auto inPool = [](const WaveList& pool, int id) {
    return std::find(pool.begin(), pool.end(), id) != pool.end();
  };
  // The hooks add different amounts to one sum: 11 stands for one call of each, and the 12 after
  // the PVP part for one more laser call.
  int hooks = 0;
  map->onSpawnLasers = [&hooks] { hooks += 1; };
  map->onSpawnEMP = [&hooks] { hooks += 10; };
  // No routine takes waves out of the queue here, so it keeps all 66: the 36 of the list and 30
  // from the pools.
  for (int i = 0; i < 36 + 30; ++i) map->OnNextWaveArena();
  ASSERT_EQ(map->listWaveArenaQueue.size(), 66u);
  EXPECT_EQ(hooks, 11);  // both hooks once, on the list's last wave
  for (std::size_t i = 0; i < 36; ++i) EXPECT_EQ(map->listWaveArenaQueue[i], arenaList[i]) << i;
  // Wave numbers count from 1, hence the index wave - 1. Waves 46, 56 and 66 are the boss waves.
  // Only membership of the right pool is checked, so any pick from it passes.
  for (int wave = 37; wave <= 66; ++wave) {  // the 10th, 20th, 30th after the list are boss waves
    const bool boss = (wave - 36) % 10 == 0;
    EXPECT_TRUE(inPool(boss ? pools[1] : pools[0], map->listWaveArenaQueue[static_cast<std::size_t>(wave - 1)]))
        << wave;
  }

  const WaveList pvpList = Map_Get_Datas::GetListMapPvP(PVP_Manager::PvpRank(), GameMode::pvpMapIndex());
  ASSERT_FALSE(pvpList.empty());
  // The two calls beyond the list's length show what is queued once it has run out.
  for (std::size_t i = 0; i < pvpList.size() + 2; ++i) map->OnNextWavePvP();
  EXPECT_EQ(hooks, 12);  // the laser hook alone, on the PVP list's last wave
  WaveList expected = pvpList;
  expected.insert(expected.end(), {0, 0});  // wave 0 past the end of the list
  EXPECT_EQ(map->listWavePvPQueue, expected);
}

TEST_F(Maps, HoldTheArenaQueueAfterABossWaveUntilItHasEndedAndTheFieldIsClear) {
  GameMode::playMode() = PlayMode::Arena;
  foundation::testing::LogCapture log;  // empty waves stand in for the templates
  map->listWaveArenaQueue = {7001, 12};
  // The routine runs up to its first wait as soon as it is started, so the boss wave is in place
  // before any frame has passed.
  map->StartRoutine(map->IEArenaQueueWaves());
  const auto placed = [this] { return map->parentWaves->gameObject().GetComponentsInChildren<Wave>(); };
  ASSERT_EQ(placed().size(), 1u);
  EXPECT_EQ(placed()[0]->indexWave, 7001);
  // Nothing has set lastIndexEnded yet, so wave 12 has to stay in the queue.
  Frames(5);
  EXPECT_EQ(placed().size(), 1u);

  // The enemy joins the active list before the boss wave's end is reported; otherwise both
  // conditions would be met at once and the second could not be seen on its own.
  engine::GameObject& enemy = engine::GameObject::Create("Enemy");
  GP_Datas::Instance().listActiveEnemies.emplace_back(enemy);
  // The end is reported by hand. The routine takes note of it and sets the field back to 0, but
  // goes on waiting for the field to clear.
  map->lastIndexEnded = 7001;
  Frames(5);
  EXPECT_EQ(placed().size(), 1u);  // an enemy is still on the field
  EXPECT_EQ(map->lastIndexEnded, 0);

  // The enemy layer is moved far down to show that the next wave is placed by its position on the
  // screen and not merely stacked on top of the boss wave.
  map->enemyParentMove.parentLayer->SetLocalPosition({0, -40, 0});
  GP_Datas::Instance().listActiveEnemies.clear();
  Frames(3);
  ASSERT_EQ(placed().size(), 2u);
  EXPECT_EQ(placed()[1]->indexWave, 12);
  EXPECT_EQ(placed()[1]->transform().position().y, 5);  // just above the screen's middle
}

}  // namespace
}  // namespace map_test
