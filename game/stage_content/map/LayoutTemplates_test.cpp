/*
 * Tests the layout templates in two ways: over the real assets, where every map and wave must
 * parse without a log line, and over a small map written to a temporary folder and played through.
 * The fixture writes the files, registers them and leaves the building to the tests. The played
 * map checks stacking, scrolling and spawning together, so a change in any of these can move its
 * numbers. The last test feeds a wave file with an unknown spawner name.
 */
#include "game/stage_content/map/LayoutTemplates.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/stage_content/layouts/LayoutFiles.h"
#include "game/stage_content/map/Call_Point.h"
#include "game/stage_content/map/Spawner_Kinds.h"
#include "game/stage_content/map/StageField_test.h"
#include "game/stage_content/map/Wave.h"

namespace map_test {
namespace {

TEST(GameLayouts, EveryMapAndWaveOfTheAssetsReadsCleanly) {
  engine::testing::HeadlessEngine headless;
  foundation::testing::LogCapture log;
  // Counted so that an empty or wrongly filtered listing cannot pass as a success.
  int maps = 0, waves = 0;
  for (const std::string& path : headless.world.resources().ListTexts(kLayoutsFolder)) {
    if (IsMapLayoutPath(path)) {
      EXPECT_TRUE(ReadMapLayout(headless.world.resources(), path)) << path;
      ++maps;
    } else if (IsWaveLayoutPath(path)) {
      const std::optional<WaveLayout> wave = ReadWaveLayout(headless.world.resources(), path);
      // An assertion, since the next check reads the layout. That check cuts the four digits off a
      // path such as Wave_0201, puts the file's own id back and must arrive at the same path.
      ASSERT_TRUE(wave) << path;
      // A wave is stored under its own id.
      EXPECT_EQ(WaveTemplatePath(path.substr(0, path.size() - 4), wave->indexWave), path);
      ++waves;
    }
  }
  EXPECT_GT(maps, 0);
  EXPECT_GT(waves, 0);
  // The message is evaluated on failure alone, so lines()[0] is not touched while the log is
  // empty.
  EXPECT_TRUE(log.lines().empty()) << log.lines()[0].text;
}

// A map and its waves as files, played the way the stage does: instantiated by path, held
// still at set-up, then set scrolling with its enemy layer at game start.
class LayoutStage : public StageField {
 protected:
  engine::TempDirectory assets{"layout-stage"};

  // Takes the path as the game names it, without the extension, and makes the missing folders
  // first, because opening a stream does not create them.
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = assets.path() / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << text;
  }

  void SetUp() override {
    // The root and the files must be there before the registration at the end, which lists the
    // folder once; a file written later would have no template.
    world.resources().SetAssetRoot(assets.path());
    Write("Datas/Maps/Terrains/Map-0049", R"({"layers": [
        {"name": "Background", "z": 25, "speed": 0.2, "tiles": ["Map_Space_0", "Map_Space_1"]},
        {"name": "Enemy", "z": 7, "speed": 1}], "waveList": {"waves": [201, 202]}})");
    Write("Datas/Maps/Waves/Wave_0201", R"({"indexWave": 201, "startPoint": 10, "endPoint": 14, "points": [
        {"name": "Start", "position": [0, 10], "data": {"spawnType": 6}},
        {"name": "Pair", "position": [0, 12], "spawner": "AirFree_Spawner",
         "data": {"listPrefabEnemies": [30001, 30001]},
         "parentPoints": {"children": [{"position": [-2, 0]}, {"position": [2, 0]}]}},
        {"name": "End", "position": [0, 14], "data": {"spawnType": 5}}]})");
    Write("Datas/Maps/Waves/Wave_0202", R"({"indexWave": 202, "startPoint": 2, "endPoint": 12, "points": [
        {"name": "Start", "position": [0, 2], "data": {"spawnType": 6}},
        {"name": "Solo", "position": [0, 8], "spawner": "Rocket_Spawner", "typeRocket": 1,
         "data": {"spawnType": 4, "listPrefabEnemies": [30001]}, "parentPoints": {}}]})");
    // The bad spawner name shows up when the file is read. The map above does not list this wave,
    // so it cannot disturb the played test.
    Write("Datas/Maps/Waves/Wave_0203", R"({"indexWave": 203, "points": [{"spawner": "Laser_Spawner"}]})");
    RegisterMapTemplates(world.resources());
  }
};

TEST_F(LayoutStage, AMapTemplateScrollsAndSpawnsItsWavesOnceThePlayStarts) {
  const engine::Template* source = engine::Resources::TryLoad("Datas/Maps/Terrains/Map-0049");
  ASSERT_NE(source, nullptr);
  engine::GameObject& parent = engine::GameObject::Create("Maps");
  engine::GameObject* object = world.resources().Instantiate(*source, &parent.transform());
  MapController* played = object->GetComponent<MapController>();
  ASSERT_NE(played, nullptr);
  // ScrollMap multiplies each step by this value, so 0 holds all layers still while Awake and
  // Start run.
  played->multipleSpeed = 0;
  Frames(30);
  const std::vector<Wave*> waves = played->parentWaves->gameObject().GetComponentsInChildren<Wave>();
  ASSERT_EQ(waves.size(), 2u);
  // With the second wave at 2, its start mark, 2 above its own origin, stands at 4, which is the
  // 14 - 10 between the marks of the first wave.
  EXPECT_EQ(waves[0]->transform().localPosition().y, 0);
  EXPECT_EQ(waves[1]->transform().localPosition().y, 2);  // its start where the first one ends
  EXPECT_TRUE(Events(EventID::OnSpawnEnemy).empty());     // the stage has not started

  played->multipleSpeed = 1;
  // Needed besides the speed: without it the background would move while the enemy layer, and the
  // waves on it, stayed in place.
  played->isMoveEnemyLayer = true;
  Seconds(3);
  EXPECT_NEAR(played->enemyParentMove.parentLayer->localPosition().y, -3, 0.05);
  // Awake has taken the enemy layer out of the list, so index 0 is the background: 3 seconds at
  // speed 0.2 give 0.6.
  EXPECT_NEAR(played->allMoveLayers[0].parentLayer->localPosition().y, -0.6, 0.01);
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 3u);
  ASSERT_EQ(Events(EventID::WaveEndedEvent).size(), 2u);
  EXPECT_EQ(Events(EventID::SpawnEndedEvent).size(), 1u);
  EXPECT_EQ(Events(EventID::SpawnStartEvent).size(), 1u);
  // The rocket dropped in above its column, the pair stands on their placement points.
  const std::vector<TestEnemy*> enemies = PlacedEnemies();
  // The rocket comes first although its wave is second: its point starts at 2 + 8 = 10 and reaches
  // 9.6 after 0.4 seconds, while the pair at 12 needs 2.4.
  EXPECT_EQ(enemies[0]->placements.at(0).call, "PositionAndAngle");
  EXPECT_EQ(enemies[0]->placements.at(0).at.y, Rocket_Spawner::kDropInHeight);
  EXPECT_NEAR(enemies[1]->placements.at(1).at.x, -2, 1e-4);
}

TEST_F(LayoutStage, AMalformedWaveFileGivesAnEmptyWaveAndAnErrorNamingIt) {
  foundation::testing::LogCapture log;
  const engine::Template* source = engine::Resources::TryLoad("Datas/Maps/Waves/Wave_0203");
  // Registration goes by the path and does not parse, so even a malformed file has a template. The
  // error comes from Instantiate, inside the log capture.
  ASSERT_NE(source, nullptr);
  engine::GameObject* object = world.resources().Instantiate(*source);
  ASSERT_NE(object->GetComponent<Wave>(), nullptr);
  EXPECT_TRUE(object->GetComponentsInChildren<Call_Point>().empty());
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("\"Datas/Maps/Waves/Wave_0203\": points[0].spawner"), std::string::npos)
      << log.lines()[0].text;
}

}  // namespace
}  // namespace map_test
