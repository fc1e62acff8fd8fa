/*
 * Runs the layout readers end to end: the fixture points a headless engine's resources at a
 * temporary folder, the tests write JSON there, read it back by resource path and check the values
 * or the one logged error. A parameterised suite applies the same assertions to a list of
 * malformed waves. The last test calls the path formatter alone and needs no engine.
 */
#include "game/stage_content/layouts/LayoutFiles.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/core/TempDirectory.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"

namespace {

constexpr const char* kWavePath = "Datas/Maps/Waves/Wave_0042";

// A headless engine whose assets are a temporary folder the test writes into.
struct LayoutFolder : ::testing::Test {
  engine::testing::HeadlessEngine headless;
  engine::TempDirectory assets{"layouts"};

  void SetUp() override { headless.world.resources().SetAssetRoot(assets.path()); }

  // Takes a resource path without its extension, as the readers do, and appends ".json".
  void Write(const std::string& path, const std::string& text) {
    const std::filesystem::path file = assets.path() / (path + ".json");
    // An ofstream does not create folders, so the parents must exist before the file is opened.
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before a reader opens the file.
    std::ofstream(file) << text;
  }
};

TEST_F(LayoutFolder, AWaveIsReadAndCountedWithoutBuildingIt) {
  Write(kWavePath, R"({
    "indexWave": 42, "startPoint": 2, "endPoint": 26,
    "points": [
      {"name": "Start", "position": [0, 2], "data": {"spawnType": 6}},
      {"position": [1, 10, 0], "spawner": "PointToPoint_Spawner", "typeRocket": 0,
       "data": {"spawnType": 2, "listPrefabEnemies": [30001, 30002], "listBringItems": [true], "rate": 0.5},
       "parentPoints": {"children": [{"position": [-3, 0]}, {"position": [3, -20]}]}},
      {"position": [0, 14], "spawner": "AirFree_Spawner", "active": false,
       "data": {"listPrefabEnemies": [30007]}},
      {"position": [0, 26], "data": {"spawnType": 5, "listPrefabEnemies": [30009]}}
    ]})");
  const std::optional<WaveLayout> wave = ReadWaveLayout(headless.world.resources(), kWavePath);
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->indexWave, 42);
  EXPECT_EQ(wave->startPoint, 2.f);
  EXPECT_EQ(wave->endPoint, 26.f);
  ASSERT_EQ(wave->points.size(), 4u);
  const SpawnPointLayout& flyer = wave->points[1];
  EXPECT_EQ(flyer.kind, SpawnerKind::PointToPoint_Spawner);
  EXPECT_EQ(flyer.data.spawnType, SpawnTypes::Points);
  EXPECT_EQ(flyer.data.ySpawn, 9.6f);  // the default spawn line
  EXPECT_EQ(flyer.data.rate, 0.5f);
  ASSERT_TRUE(flyer.parentPoints);
  EXPECT_EQ(flyer.parentPoints->children[1].localPosition().y, -20.f);
  // The start marker names no spawner, so the default text "Spawner" is what gets resolved to the
  // base kind.
  EXPECT_EQ(wave->points[0].kind, SpawnerKind::Spawner);
  // The inactive point and the end-of-map marker hold no counted enemies.
  EXPECT_EQ(CountedEnemyIds(*wave), (std::vector<int>{30001, 30002}));
}

// One broken wave text; `name` becomes the suffix of the generated test's name, so it must be
// unique and hold only letters, digits or underscores.
struct Malformed {
  const char* name;
  const char* text;
  const char* place;  // what the error must point at
};

class MalformedWaves : public LayoutFolder, public ::testing::WithParamInterface<Malformed> {};

// Checks both halves of the message: ReadLayout supplies the quoted path and the parser supplies
// the place.
TEST_P(MalformedWaves, AreOneErrorNamingTheFileAndThePlace) {
  Write(kWavePath, GetParam().text);
  foundation::testing::LogCapture log;
  EXPECT_FALSE(ReadWaveLayout(headless.world.resources(), kWavePath));
  // Exactly one line, because parsing stops at the first problem and only ReadLayout logs it.
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string& error = log.lines()[0].text;
  EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
  EXPECT_NE(error.find(std::string("\"") + kWavePath + "\""), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().place), std::string::npos) << error;
}

// The cases run from text the JSON reader rejects to rules that CheckSpawnPoint adds.
// UnknownSpawner puts a valid empty point first, so the error must carry index 1 and not 0.
// MoreEnemiesThanTemplates asks for 3 enemies with one template. PathWithoutWholeSegments has 2
// points, and 2 % 3 is 2 where 1 is needed. DeepPlacementPoint hides four coordinates in a nested
// child to prove that the place text grows through the tree.
INSTANTIATE_TEST_SUITE_P(
    Layouts, MalformedWaves,
    ::testing::Values(
        Malformed{"NotJson", R"({"points": [)", "Wave_0042"},
        Malformed{"WrongType", R"({"indexWave": "seven"})", "indexWave"},
        Malformed{"UnknownSpawner", R"({"points": [{}, {"spawner": "Laser_Spawner"}]})", "points[1].spawner"},
        Malformed{"SpawnTypeOutOfRange", R"({"points": [{"data": {"spawnType": 9}}]})", "points[0].data.spawnType"},
        Malformed{"RocketTypeOutOfRange", R"({"points": [{"typeRocket": 4}]})", "points[0].typeRocket"},
        Malformed{"MoreEnemiesThanTemplates", R"({"points": [{"data": {"number": 3, "listPrefabEnemies": [1]}}]})",
                  "points[0].data.number"},
        Malformed{"PointWithOneCoordinate", R"({"points": [{"position": [4]}]})", "points[0].position"},
        Malformed{"DeepPlacementPoint",
                  R"({"points": [{"parentPoints": {"children": [{}, {"position": [1, 2, 3, 4]}]}}]})",
                  "points[0].parentPoints.children[1].position"},
        Malformed{"PathWithoutWholeSegments", R"({"points": [{"path": [[0, 0], [1, 1]]}]})", "points[0].path"}),
    [](const auto& info) { return std::string(info.param.name); });

// No file is written here, so the read ends at the HasText test and the text is never parsed.
TEST_F(LayoutFolder, AMissingWaveIsAnErrorNamingItsPath) {
  foundation::testing::LogCapture log;
  EXPECT_FALSE(ReadWaveLayout(headless.world.resources(), "Datas/Maps/Waves/Wave_0404"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].text.find("\"Datas/Maps/Waves/Wave_0404\""), std::string::npos);
}

// Map-0001 has a single layer and must fail; Map-0002 has two and must load, with its left-out
// members at their defaults.
TEST_F(LayoutFolder, AMapNeedsItsBackgroundAndEnemyLayers) {
  Write("Datas/Maps/Terrains/Map-0001", R"({"layers": [{"name": "Background", "speed": 0.2}]})");
  Write("Datas/Maps/Terrains/Map-0002", R"({"layers": [{"name": "Background", "speed": 0.2, "tiles": ["A", "B"]},
                                                     {"name": "Enemy", "speed": 1}],
                                          "boostSpeed": 2, "waveList": {"waves": [3, 9010]}})");
  foundation::testing::LogCapture log;
  EXPECT_FALSE(ReadMapLayout(headless.world.resources(), "Datas/Maps/Terrains/Map-0001"));
  ASSERT_EQ(log.lines().size(), 1u);
  // The quote and colon tie the end of the file name to the start of the parser's message, so this
  // also checks how the two are joined.
  EXPECT_NE(log.lines()[0].text.find("Map-0001\": layers"), std::string::npos) << log.lines()[0].text;

  const std::optional<MapLayout> map = ReadMapLayout(headless.world.resources(), "Datas/Maps/Terrains/Map-0002");
  ASSERT_TRUE(map);
  EXPECT_EQ(map->layers[0].tiles.size(), 2u);
  EXPECT_EQ(map->boostSpeed, 2.f);
  // Map-0002 gives neither bgLength nor a wave folder, so this value and the folder below come
  // from the member defaults.
  EXPECT_EQ(map->bgLength, 25.f);
  ASSERT_TRUE(map->waveList);
  EXPECT_EQ(map->waveList->folder, "Datas/Maps/Waves/Wave_");
  EXPECT_EQ(map->waveList->waves, (std::vector<int>{3, 9010}));
}

// 7 is padded with zeros, while 9010 already fills the four digits and stays as it is.
TEST(WaveTemplatePath, PutsTheIdInFourDigits) {
  EXPECT_EQ(WaveTemplatePath("Datas/Maps/Waves/Wave_", 7), "Datas/Maps/Waves/Wave_0007");
  EXPECT_EQ(WaveTemplatePath("Datas/Maps/Waves_Challange2/Wave_", 9010), "Datas/Maps/Waves_Challange2/Wave_9010");
}

}  // namespace
