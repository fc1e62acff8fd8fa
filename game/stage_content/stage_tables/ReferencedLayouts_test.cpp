/*
 * Checks the list of referenced layouts from three sides: that it names the expected ids, that the
 * named files read and can be played, and that it covers the paths the stage asks for. The wave
 * tests walk the list and read each layout through the engine's resources. The map test at the
 * stage's side works the other way round: it sets the play settings mode by mode and looks up the
 * path GP_Spawner answers with. The lookups are binary searches, so they also depend on the lists
 * being sorted.
 */
#include "game/stage_content/stage_tables/ReferencedLayouts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/debug/LogCapture_test.h"
#include "game/records/survival/Board_Survival.h"
#include "game/stage/loading/GP_Spawner.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/layouts/LayoutFiles.h"
#include "game/stage_content/stage_tables/Stage_Get_Datas.h"
#include "game/stage_content/stage_tables/WaveFolders.h"
#include "game/stage_content/tables/Map_Get_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

// Two separate id ranges count as bosses. Ids from 38000 to 39000 lie between them and do not, so
// a wave holding just a supply crate such as 38002 brings no boss.
bool IsBossClass(int poolId) { return (poolId >= 36001 && poolId <= 37999) || (poolId >= 39001 && poolId <= 39999); }

// Needs the list in the order of WaveReference's operator<, which compares paths; on an unsorted
// list the search could miss an entry that is there.
bool Holds(const std::vector<WaveReference>& waves, std::string_view folder, int id) {
  return std::binary_search(waves.begin(), waves.end(), WaveReference{std::string(folder), id});
}

// Tells whether at least one point has the type, and says nothing about how many there are or
// whether they are active.
bool HasPoint(const WaveLayout& wave, SpawnTypes type) {
  return std::any_of(wave.points.begin(), wave.points.end(),
                     [type](const SpawnPointLayout& p) { return p.data.spawnType == type; });
}

// What keeps a point's spawner from placing its enemies, or nothing: a spawner that takes an
// enemy it cannot place leaves it on the stage's list of enemies for ever.
std::optional<std::string> PlacementProblem(const SpawnPointLayout& point) {
  // The larger of the two counts is what the spawner has to find room for: with 3 listed ids and a
  // number of 5, the checks below ask for 5 places.
  const std::size_t enemies = std::max<std::size_t>(point.data.listPrefabEnemies.size(), point.data.number);
  const auto waypoints = [](const LayoutNode& node) { return node.children.size() >= 2; };
  switch (point.kind) {
    case SpawnerKind::Spawner:
      // The plain spawner kind is accepted as a marker only, so a single enemy on it is already a
      // problem.
      if (enemies > 0) return "enemies on a marker";
      return std::nullopt;
    case SpawnerKind::Path_Spawner:
      if (point.data.spawnType != SpawnTypes::Path) return "a path spawner needs spawn type Path";
      if (point.path.empty()) return "a path spawner needs its path";
      return std::nullopt;
    case SpawnerKind::PointToPoint_Spawner:
      if (point.data.spawnType != SpawnTypes::Points) return "needs spawn type Points";
      if (!point.parentPoints || !waypoints(*point.parentPoints)) return "needs two waypoints or more";
      return std::nullopt;
    case SpawnerKind::Waypoints_Spawner:
      if (point.data.spawnType != SpawnTypes::Points) return "needs spawn type Points";
      // Here the children are groups, one per enemy, and the waypoints are one level further down.
      // Three enemies with two groups fail, and so do three groups of which one holds a single
      // waypoint.
      if (!point.parentPoints || point.parentPoints->children.size() < enemies ||
          !std::all_of(point.parentPoints->children.begin(), point.parentPoints->children.end(), waypoints))
        return "needs a group of two waypoints or more per enemy";
      return std::nullopt;
    case SpawnerKind::AirFree_Spawner:
    case SpawnerKind::PinMap_Spawner:
    case SpawnerKind::PinTerrain_Spawner:
      // For the placing kinds the points must exist, but their number is not compared with the
      // number of enemies.
      if (point.data.spawnType != SpawnTypes::None) return "a placing spawner needs spawn type None";
      if (!point.parentPoints) return "a placing spawner needs its placement points";
      return std::nullopt;
    case SpawnerKind::Rocket_Spawner:
      if (!point.parentPoints) return "a rocket spawner needs its placement points";
      return std::nullopt;
  }
  // Reached only by a value that none of the cases names. The switch has no default, which lets a
  // compiler warn when a new kind is added without a rule here.
  return "unknown spawner";
}

// Gives each test a headless engine of its own. The resources reference points into that engine,
// so it has to be declared after it: members are initialized in the order of declaration.
class GameContent : public ::testing::Test {
 protected:
  engine::testing::HeadlessEngine headless;
  const engine::Resources& resources = headless.world.resources();
};

TEST_F(GameContent, NamesTheWavesOfEveryTableAndSeriesInTheirFolders) {
  const std::vector<WaveReference> waves = ReferencedWaves();
  struct Case {
    std::string folder;
    int id;
  } named[] = {
      {std::string(kWaves), 0},     // a match past its start list
      {std::string(kWaves), 228},   // the ordinary series in full
      {std::string(kWaves), 7001},  // both boss series in full
      {std::string(kWaves), 7017},      {std::string(kWaves), 9002},
      {std::string(kWaves), 9019},      {std::string(kWavesEvade), 0},  // the evade rows' markers and waves
      {std::string(kWavesEvade), 45},   {std::string(kWavesSpecialEnemies), 10},
      {std::string(kWavesProtect), 10}, {std::string(kWavesHelp), 10},
      {ChallangeWaveFolder(0), 10},  // every row of a challenge, not only the one played
      {ChallangeWaveFolder(2), 9},      {ChallangeWaveFolder(3), 12},
  };
  for (const Case& c : named) EXPECT_TRUE(Holds(waves, c.folder, c.id)) << WaveTemplatePath(c.folder, c.id);
  // The first id past a series or a row must be absent, which catches a range or a folder that
  // takes in too much. The last check then asks that each entry be strictly less than the next, so
  // a repeat fails it as well as a wrong order.
  EXPECT_FALSE(Holds(waves, kWaves, 229));
  EXPECT_FALSE(Holds(waves, ChallangeWaveFolder(2), 10));
  // Sorted, each once.
  EXPECT_TRUE(std::adjacent_find(waves.begin(), waves.end(), [](const auto& a, const auto& b) { return !(a < b); }) ==
              waves.end());
}

TEST_F(GameContent, EveryReferencedWaveReadsAndCanPlaceItsEnemies) {
  // Opened before the first read so that whatever the reads log is captured and can be checked at
  // the end.
  foundation::testing::LogCapture log;
  for (const WaveReference& reference : ReferencedWaves()) {
    const std::string path = reference.path();
    const std::optional<WaveLayout> wave = ReadWaveLayout(resources, path);
    // An assertion that stops the test is needed here, because the lines below dereference the
    // optional.
    ASSERT_TRUE(wave) << path;
    // The number inside the file has to agree with the id in its name, which a layout copied under
    // a new name would break.
    EXPECT_EQ(wave->indexWave, reference.id) << path;
    EXPECT_TRUE(wave->startPoint && wave->endPoint) << path;
    EXPECT_TRUE(HasPoint(*wave, SpawnTypes::StartWavePoint)) << path;
    // An evade stage's wave ends when its end-of-map point fires.
    EXPECT_TRUE(HasPoint(*wave, SpawnTypes::EndMapPoint)) << path;
    // Problems are added as failures without stopping, so a single run reports the broken points
    // of all the waves it reaches.
    for (const SpawnPointLayout& point : wave->points)
      if (const std::optional<std::string> problem = PlacementProblem(point))
        ADD_FAILURE() << path << " " << point.name << ": " << *problem;
    // Above 7000 the wave folder holds the two boss series, 7001 to 7017 and 9002 to 9019. One
    // enemy of a boss class is enough; escorts beside it are allowed.
    if (reference.folder == kWaves && reference.id > 7000) {
      const std::vector<int> enemies = CountedEnemyIds(*wave);
      EXPECT_TRUE(std::any_of(enemies.begin(), enemies.end(), IsBossClass)) << path << " brings no boss";
    }
  }
  // The streamed message is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

// Collects the distinct values used across the waves, so that a kind or type no wave uses any more
// shows up as a smaller set.
TEST_F(GameContent, UseEverySpawnerKindSpawnTypeAndRocketType) {
  std::set<SpawnerKind> kinds;
  std::set<SpawnTypes> types;
  std::set<int> rockets;
  for (const WaveReference& reference : ReferencedWaves()) {
    const std::optional<WaveLayout> wave = ReadWaveLayout(resources, reference.path());
    ASSERT_TRUE(wave) << reference.path();
    for (const SpawnPointLayout& point : wave->points) {
      kinds.insert(point.kind);
      types.insert(point.data.spawnType);
      if (point.kind == SpawnerKind::Rocket_Spawner) rockets.insert(point.typeRocket);
    }
  }
  EXPECT_EQ(kinds.size(), 8u);  // the base spawner and its seven kinds
  EXPECT_EQ(types.size(), 7u);  // None to StartWavePoint
  // Compared as a whole set, so an unexpected rocket type fails just as a missing one does.
  EXPECT_EQ(rockets, (std::set<int>{0, 1, 2, 3}));
}

TEST_F(GameContent, EveryReferencedMapReads) {
  foundation::testing::LogCapture log;
  const std::vector<std::string> maps = ReferencedMaps();
  for (const std::string& path : maps) EXPECT_TRUE(ReadMapLayout(resources, path)) << path;
  EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
  // Plain string order is enough here, since ReferencedMaps sorts its paths as strings.
  const auto holds = [&](const std::string& path) { return std::binary_search(maps.begin(), maps.end(), path); };
  EXPECT_TRUE(holds("Datas/Maps/Terrains/Map-0049"));
  EXPECT_TRUE(holds("Datas/Maps/Terrains_Branch/Map-0008"));
  EXPECT_TRUE(holds("Datas/Maps/Map_FightBosses/Map-0019"));
  EXPECT_FALSE(holds("Datas/Maps/Map_FightBosses/Map-0012"));  // a boss without a fight run
  EXPECT_TRUE(holds("Datas/Maps/Map_Challange/Map-0009"));
  EXPECT_TRUE(holds("Datas/Maps/Map_TryPlayer/Map-0000"));
}

TEST_F(GameContent, HoldEveryMapTheStageLoads) {
  const std::vector<std::string> maps = ReferencedMaps();
  // Asks for the path anew on each call, so the play settings must be in place before it runs. The
  // label tells which setting a missing path belongs to.
  const auto expectReferenced = [&](const std::string& label) {
    const std::string path = GP_Spawner::MapPath();
    EXPECT_TRUE(std::binary_search(maps.begin(), maps.end(), path)) << label << ": " << path;
  };
  GameMode::playMode() = PlayMode::Normal;
  for (int stage = 0; stage <= Stage_Datas::MAX_STAGE_INDEX; ++stage) {
    Stage_Datas::StageCurrent() = stage;
    expectReferenced("stage " + std::to_string(stage));
  }
  // From here the stage is taken from the branch index instead of the campaign index, and the
  // upper limit 2 * MAX_ZONE_INDEX is included, as in ReferencedMaps.
  Stage_Datas::IsBranch() = true;
  for (int branch = 0; branch <= 2 * Stage_Datas::MAX_ZONE_INDEX; ++branch) {
    Stage_Datas::StageBranchCurrent() = branch;
    expectReferenced("branch " + std::to_string(branch));
  }
  GameMode::playMode() = PlayMode::FightBoss;
  const std::vector<WaveTable>& bosses = Map_Get_Datas::tables().listMapFightBossDatas;
  for (std::size_t boss = 0; boss < bosses.size(); ++boss) {
    // Skips the same bosses that ReferencedMaps leaves out; without this the test would look for
    // maps that are left out on purpose.
    if (bosses[boss].empty()) continue;  // not offered by the boss-fight board
    GameMode::indexBoss() = static_cast<int>(boss);
    expectReferenced("boss " + std::to_string(boss));
  }
  // The modes whose map is drawn: every draw names a map that is there.
  Board_Survival::type() = EndlessType::Obstacle;
  // One question is enough for the obstacle course because its map is fixed, while the modes below
  // draw theirs.
  GameMode::playMode() = PlayMode::Survival;
  expectReferenced("obstacle course");
  Board_Survival::type() = EndlessType::Normal;
  for (PlayMode mode : {PlayMode::Survival, PlayMode::Challange, PlayMode::Arena, PlayMode::PVP, PlayMode::TryPlayer}) {
    GameMode::playMode() = mode;
    // Repeating the question gives the draw a chance to reach each map. If ten maps are drawn
    // evenly, 100 draws miss a given one about 3 times in 100,000.
    for (int draw = 0; draw < 100; ++draw) expectReferenced("mode " + std::to_string(static_cast<int>(mode)));
  }
}

// The missions of the branch stages and challenges count what their waves bring.
TEST_F(GameContent, BranchStagesAndChallangesHoldWhatTheirMissionsCount) {
  Stage_Datas::IsBranch() = true;
  // Odd branch indices carry a counted mission, and the pattern repeats every six: 1 and 7 count
  // special enemies, 3 and 9 enemies, 5 and 11 crates. Even indices are evade stages and are
  // stepped over.
  for (int stage = 1; stage <= 2 * Stage_Datas::MAX_ZONE_INDEX; stage += 2) {
    Stage_Datas::StageBranchCurrent() = stage;
    // Special enemies to hunt, enemies to fend off from the escort, or crates to carry.
    const int counted = stage % 6 == 1   ? Stage_Get_Datas::GetCountSpecialEnemies(stage)
                        : stage % 6 == 3 ? Stage_Get_Datas::GetCountEnemies(stage)
                                         : Stage_Get_Datas::GetCountSupplyNormal(stage);
    // Mission targets are a share of this count, so a count of 0 would make the target 0 as well.
    EXPECT_GT(counted, 0) << stage;
  }
  Stage_Datas::IsBranch() = false;
  GameMode::playMode() = PlayMode::Challange;
  // The supply count takes its challenge from GameMode and not from an argument, so the index is
  // set before each question.
  for (int challange = 0; challange < Map_Get_Datas::NumberChallanges; ++challange) {
    GameMode::indexChallange() = challange;
    EXPECT_GT(Stage_Get_Datas::GetCountSupply(), 0) << challange;
  }
}

}  // namespace
