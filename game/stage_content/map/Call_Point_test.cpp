/*
 * Checks at which height a spawn point warns and fires while it moves down the screen. Each test
 * builds a wave from JSON, puts the point at a height, runs some frames and reads the posted
 * events and the warning marks found in the world. The first test takes its heights in pairs, one
 * just above a limit and one on it, so a limit that shifts either way fails. The gate tests start
 * with the point past both limits and show that a shut gate delays the firing without losing it.
 */
#include "game/stage_content/map/Call_Point.h"

#include <gtest/gtest.h>

#include "game/foundation/pool/ObjectPool.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GP_States.h"
#include "game/stage_content/map/StageField_test.h"

namespace map_test {
namespace {

// Two enemies placed on the point itself, with two warning marks, one each side of the
// centre line.
constexpr const char* kWarnedPair = R"({"points": [{
  "name": "Pair", "position": [0, 0], "spawner": "AirFree_Spawner",
  "data": {"listPrefabEnemies": [30001, 30001], "listBringItems": [true]},
  "parentPoints": {"name": "Here"},
  "warnings": {"position": [0, 9], "children": [{"position": [-2, 0]}, {"position": [2, 0.5]}]}}]})";

std::vector<engine::GameObject*> ActiveWarningMarks(engine::World& world) {
  std::vector<engine::GameObject*> marks;
  for (ObjectPool* pooled : world.FindObjectsOfType<ObjectPool>())
    if (pooled->id == Call_Point::kPoolWarningMark) marks.push_back(&pooled->gameObject());
  return marks;
}

using SpawnPoints = StageField;

TEST_F(SpawnPoints, WarnThreeUnitsAboveTheLineAndFireBothEnemiesInOneStepOnIt) {
  engine::GameObject& wave = AddWave(kWarnedPair);
  // The spawn line is 9.6 and the warning comes 3 units earlier, at 12.6, so 0.01 above that must
  // still give nothing.
  MovePointTo(wave, "Pair", 12.61f);
  Frames(3);
  EXPECT_TRUE(ActiveWarningMarks(world).empty());

  MovePointTo(wave, "Pair", 12.6f);
  Frames(3);
  const std::vector<engine::GameObject*> marks = ActiveWarningMarks(world);
  // The point's own height must not enter: with the point at 12.6, a mark at its plain world
  // height would stand at 21.6 instead of 9.
  ASSERT_EQ(marks.size(), 2u);
  // The warning point's place plus its parent's, mirrored right of the centre line.
  EXPECT_EQ(marks[0]->transform().position(), (engine::Vector3{-2, 9, 0}));
  EXPECT_EQ(marks[0]->transform().localScale(), engine::Vector3::one());
  EXPECT_EQ(marks[1]->transform().position(), (engine::Vector3{2, 9.5f, 0}));
  EXPECT_EQ(marks[1]->transform().localScale(), (engine::Vector3{-1, 1, 1}));
  EXPECT_TRUE(Events(EventID::OnSpawnEnemy).empty());

  MovePointTo(wave, "Pair", 9.61f);
  Frames(3);
  EXPECT_TRUE(Events(EventID::OnSpawnEnemy).empty());
  MovePointTo(wave, "Pair", 9.6f);
  Frames(3);
  const std::vector<Posted> spawned = Events(EventID::OnSpawnEnemy);
  ASSERT_EQ(spawned.size(), 2u);
  EXPECT_TRUE(spawned[0].inFixedStep);
  EXPECT_EQ(spawned[0].time, spawned[1].time);  // the same physics step
  EXPECT_EQ(GP_Datas::Instance().spawnCount, 2);
  const std::vector<TestEnemy*> enemies = PlacedEnemies();
  ASSERT_EQ(enemies.size(), 2u);
  EXPECT_TRUE(enemies[0]->bringItems);
  EXPECT_FALSE(enemies[1]->bringItems);  // past the end of listBringItems
  EXPECT_TRUE(enemies[1]->gameObject().activeInHierarchy());

  // Once per point: neither the warning nor the spawn comes again.
  MovePointTo(wave, "Pair", 5);
  Frames(3);
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 2u);
  EXPECT_EQ(ActiveWarningMarks(world).size(), 2u);
}

// One row shuts one gate and leaves the other open, so a failing row tells which gate leaked.
struct Gate {
  const char* name;
  bool enemyLayerMoves;
  GameState state;
};

class SpawnPointGates : public StageField, public ::testing::WithParamInterface<Gate> {};

TEST_P(SpawnPointGates, HoldTheFiringUntilTheyOpen) {
  map->isMoveEnemyLayer = GetParam().enemyLayerMoves;
  GP_States::gameState() = GetParam().state;
  engine::GameObject& wave = AddWave(kWarnedPair);
  MovePointTo(wave, "Pair", 2);  // already well below the line
  Frames(5);
  EXPECT_TRUE(Events(EventID::OnSpawnEnemy).empty());
  EXPECT_TRUE(ActiveWarningMarks(world).empty());

  // The point is not moved again: a crossing that happened behind the shut gate must still count
  // once both are open.
  map->isMoveEnemyLayer = true;
  GP_States::gameState() = GameState::Playing;
  Frames(2);
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 2u);
}

INSTANTIATE_TEST_SUITE_P(Stage, SpawnPointGates,
                         ::testing::Values(Gate{"EnemyLayerStopped", false, GameState::Playing},
                                           Gate{"Endgame", true, GameState::Endgame}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpawnPoints, RaiseTheirCountToTheTemplatesAndGiveNoWarningWithoutWarningPoints) {
  // With number 0 the spawn loop would run no times, so two events prove that the count was raised
  // to the two listed ids. The empty parentPoints node has no children and serves both enemies as
  // their place.
  engine::GameObject& wave = AddWave(R"({"points": [{"name": "P", "spawner": "AirFree_Spawner",
      "data": {"number": 0, "listPrefabEnemies": [30001, 30001]}, "parentPoints": {}}]})");
  MovePointTo(wave, "P", 9);
  Frames(2);
  EXPECT_EQ(Events(EventID::OnSpawnEnemy).size(), 2u);
  EXPECT_TRUE(ActiveWarningMarks(world).empty());
}

}  // namespace
}  // namespace map_test
