/*
 * Fires one spawn point at a time and reads from the test enemies' recorded placements where, when
 * and by which call each was put on the field. OnePoint writes the layout; Fire builds the wave,
 * listens for the spawner's end, drops the point to y 9.6 and steps frames until an enemy is
 * announced or the spawner ends. In these layouts id 30001 is an enemy that records its
 * placements, 30002 lacks the placement interface and 30999 is unknown to the pool.
 */
#include "game/stage_content/map/Spawner_Kinds.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MathTesting_test.h"
#include "game/combat/core/GameLayer.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/map/StageField_test.h"

namespace map_test {
namespace {

using engine::testing::Near;

// One point at the wave's origin, fired as soon as the test drops it on the spawn line.
std::string OnePoint(const std::string& spawner, int spawnType, const std::string& enemies, float rate,
                     const std::string& extra = "") {
  // The extra text is spliced in as it stands between two members, so it has to end with its own
  // comma.
  return R"({"points": [{"name": "P", "spawner": ")" + spawner + R"(", )" + extra + R"( "data": {"spawnType": )" +
         std::to_string(spawnType) + R"(, "listPrefabEnemies": )" + enemies + R"(, "rate": )" + std::to_string(rate) +
         "}}]}";
}

class Spawners : public StageField {
 protected:
  // A count and not a flag, so that a second end report would show.
  int ended = 0;
  double endedAt = -1;
  double firedAt = -1;

  // Builds the wave, listens for the spawner's end and fires the point.
  engine::GameObject& Fire(const std::string& layout) {
    engine::GameObject& wave = AddWave(layout);
    Spawner* spawner = wave.transform().Find("P")->gameObject().GetComponent<Spawner>();
    // The listener is set before the point moves, because a spawner without a rate reports its end
    // in the firing step itself.
    spawner->ended = [this](Spawner&) {
      ++ended;
      endedAt = Now();
    };
    // From here on authored heights are offset by 9.6: a waypoint at local y -5 is flown at 4.6.
    MovePointTo(wave, "P", 9.6f);
    while (Events(EventID::OnSpawnEnemy).empty() && ended == 0) Frames(1);
    // When no enemy could be placed nothing is announced, and the time of the end stands in for
    // the time of firing.
    firedAt = Events(EventID::OnSpawnEnemy).empty() ? endedAt : Events(EventID::OnSpawnEnemy)[0].time;
    return wave;
  }
};

constexpr const char* kThree = "[30001, 30001, 30001]";
constexpr const char* kTwoWaypoints =
    R"("parentPoints": {"children": [{"position": [-1, 0]}, {"position": [1, -5]}]},)";

TEST_F(Spawners, PointToPointPacesItsEnemiesByTheRateAndEndsOneRateAfterTheLast) {
  Fire(OnePoint("PointToPoint_Spawner", 2, kThree, 0.5f, kTwoWaypoints));
  // Long enough for the whole run: enemies at 0, 0.5 and 1 second, then one more wait of 0.5
  // before the end at 1.5.
  Seconds(2);
  const std::vector<TestEnemy*> enemies = PlacedEnemies();
  ASSERT_EQ(enemies.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(enemies[i]->placements.size(), 1u);
    EXPECT_NEAR(enemies[i]->placements[0].time - firedAt, 0.5 * i, 1.0 / 60) << i;
    // Every enemy of the firing flies the same waypoints, in world space.
    EXPECT_TRUE(Near(enemies[i]->placements[0].waypoints, {{-1, 9.6f}, {1, 4.6f}}, 1e-4));
  }
  EXPECT_EQ(ended, 1);
  EXPECT_NEAR(endedAt - firedAt, 1.5, 1.0 / 60);
}

TEST_F(Spawners, PointToPointWithoutRateSpawnsAllAndEndsInTheFiringStep) {
  Fire(OnePoint("PointToPoint_Spawner", 2, kThree, 0, kTwoWaypoints));
  EXPECT_EQ(PlacedEnemies().size(), 3u);
  EXPECT_EQ(ended, 1);
  // The times are compared exactly, since both are taken in the same frame.
  EXPECT_EQ(endedAt, firedAt);
}

TEST_F(Spawners, PathSpawnsOneEnemyAFrameWithoutRateAndStartsThemOnThePointsPath) {
  Fire(OnePoint("Path_Spawner", 1, kThree, 0, R"("path": [[0, 0], [1, -1], [2, -2], [3, -3]],)"));
  // The loop below goes one frame at a time and stops on the frame of the end report, so the frame
  // count read afterwards is that frame's.
  std::vector<int> frames;
  while (ended == 0) Frames(1);
  for (const Posted& p : Events(EventID::OnSpawnEnemy)) frames.push_back(p.frame);
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_EQ(frames[1], frames[0] + 1);
  EXPECT_EQ(frames[2], frames[1] + 1);
  EXPECT_EQ(world.time().frameCount(), frames[2] + 1);  // the end report, one frame after the third
  // The path was authored around the point and is flown where the point now stands.
  EXPECT_EQ(PlacedEnemies()[0]->placements[0].at, (engine::Vector3{0, 9.6f, 0}));
}

TEST_F(Spawners, WaypointsGivesEachEnemyItsOwnGroup) {
  Fire(OnePoint("Waypoints_Spawner", 2, "[30001, 30001]", 0, R"("parentPoints": {"children": [
      {"children": [{"position": [-3, 0]}, {"position": [-3, -4]}]},
      {"children": [{"position": [3, 0]}, {"position": [3, -4]}, {"position": [0, -8]}]}]},)"));
  const std::vector<TestEnemy*> enemies = PlacedEnemies();
  ASSERT_EQ(enemies.size(), 2u);
  // The groups differ in size, so an enemy given the other's waypoints would fail here.
  EXPECT_EQ(enemies[0]->placements[0].waypoints.size(), 2u);
  EXPECT_TRUE(Near(enemies[1]->placements[0].waypoints, {{3, 9.6f}, {3, 5.6f}, {0, 1.6f}}, 1e-4));
}

TEST_F(Spawners, AirFreeStacksTheSurplusEnemiesOnTheLastChildAndTurnsThemLikeIt) {
  // Five enemies share three children, so enemies 2, 3 and 4 all stand on the last one, at height
  // 1 + 9.6 = 10.6. The rate of 1 has to be ignored by this kind.
  Fire(OnePoint("AirFree_Spawner", 0, "[30001, 30001, 30001, 30001, 30001]", 1, R"("parentPoints": {"children": [
      {"position": [-2, 0]}, {"position": [0, 0]}, {"position": [2, 1], "rotation": 30}]},)"));
  const std::vector<TestEnemy*> enemies = PlacedEnemies();
  ASSERT_EQ(enemies.size(), 5u);
  EXPECT_EQ(ended, 1);  // all in the firing step, whatever the rate
  for (int i = 2; i < 5; ++i) {
    ASSERT_EQ(enemies[i]->placements.size(), 2u);
    EXPECT_EQ(enemies[i]->placements[0].call, "Angle");
    EXPECT_NEAR(enemies[i]->placements[0].angle, 30, 1e-4);
    EXPECT_EQ(enemies[i]->placements[1].call, "Position");
    EXPECT_EQ(enemies[i]->placements[1].at, (engine::Vector3{2, 10.6f, 0}));
  }
}

TEST_F(Spawners, PinMapHangsItsEnemiesOnTheWaveOnTheGround) {
  // A parentPoints without children still gives one placement, whereas leaving it out gives none,
  // as the NoPlacementPoints case shows.
  engine::GameObject& wave = Fire(OnePoint("PinMap_Spawner", 0, "[30001]", 1, R"("parentPoints": {},)"));
  TestEnemy* enemy = PlacedEnemies().at(0);
  EXPECT_EQ(enemy->transform().parent(), &wave.transform());
  // Placement 0 is the angle call; the position follows as placement 1.
  EXPECT_EQ(enemy->placements[1].at.z, GameLayer::layerEnemyLand - 1);
  // The point itself stands at the ground depth.
  EXPECT_EQ(wave.transform().Find("P")->position().z, GameLayer::layerEnemyLand);
}

TEST_F(Spawners, PinTerrainHangsItsEnemiesOnTheTerrainTurnedAQuarter) {
  Fire(OnePoint("PinTerrain_Spawner", 0, "[30001]", 1, R"("parentPoints": {},)"));
  TestEnemy* enemy = PlacedEnemies().at(0);
  EXPECT_EQ(enemy->transform().parent(), map->parentMaps.get());  // the map's terrain when none is set
  // The point itself is not rotated, so the whole 90 is the kind's own offset.
  EXPECT_NEAR(enemy->placements[0].angle, 90, 1e-4);
}

struct RocketCase {
  const char* name;
  TypeRocket type;
  const char* call;
  engine::Vector3 at;
  float angle;
};

class RocketSpawners : public Spawners, public ::testing::WithParamInterface<RocketCase> {};

TEST_P(RocketSpawners, BringTheirRocketsInByTheirType) {
  const RocketCase& c = GetParam();
  // Fire is not used here because the rocket type has to be set between building the wave and
  // dropping the point on the spawn line.
  engine::GameObject& wave =
      AddWave(OnePoint("Rocket_Spawner", 4, "[30001]", 0,
                       R"("parentPoints": {"children": [{"position": [2, 1, 0.5], "rotation": -60}]},)"));
  engine::GameObject& point = wave.transform().Find("P")->gameObject();
  point.GetComponent<Rocket_Spawner>()->typeRocket = c.type;
  MovePointTo(wave, "P", 9.6f);
  Frames(2);
  const std::vector<TestEnemy*> rockets = PlacedEnemies();
  ASSERT_EQ(rockets.size(), 1u);
  const TestEnemy::Placement& placed = rockets[0]->placements.at(0);
  EXPECT_EQ(placed.call, c.call);
  EXPECT_TRUE(Near(placed.at, c.at, 1e-4));
  EXPECT_NEAR(placed.angle, c.angle, 1e-3);
}

// The placement child is authored at (2, 1, 0.5) and turned by -60, which reads back as 300. Types
// that take its local position keep y 1 although the point stands at 9.6. The two drop-in types
// come in at height 11 and angle -90, and AttackAfterCheck ignores the child's x of 2 as well.
INSTANTIATE_TEST_SUITE_P(
    Types, RocketSpawners,
    ::testing::Values(
        RocketCase{"MoveInThenCheckPlayer", TypeRocket::MoveInThenCheckPlayer, "MoveLinearly", {2, 1, 0.5f}, 300},
        RocketCase{"AttackAfterEffect", TypeRocket::AttackAfterEffect, "PositionAndAngle", {2, 11, 0.5f}, -90},
        // No ship on the field: the rocket drops in on the centre line.
        RocketCase{"AttackAfterCheck", TypeRocket::AttackAfterCheck, "PositionAndAngle", {0, 11, 0}, -90},
        RocketCase{
            "AttackAfterEffectHasAngle", TypeRocket::AttackAfterEffectHasAngle, "PositionAndAngle", {2, 1, 0.5f}, 300}),
    [](const auto& info) { return std::string(info.param.name); });

// Enemies that could not be put on the field are never counted or announced, so the stage's
// end check cannot wait for them; the spawner still reports its end.
struct Unplaceable {
  const char* name;
  std::string layout;
};

class UnplaceableEnemies : public Spawners, public ::testing::WithParamInterface<Unplaceable> {};

TEST_P(UnplaceableEnemies, AreNeitherCountedNorAnnounced) {
  GP_Datas::Instance().Init();
  Fire(GetParam().layout);
  // The extra half second leaves time for a late enemy or a second end report to show up.
  Seconds(0.5);
  EXPECT_TRUE(Events(EventID::OnSpawnEnemy).empty());
  EXPECT_EQ(GP_Datas::Instance().spawnCount, 0);
  EXPECT_TRUE(GP_Datas::Instance().listActiveEnemies.empty());
  EXPECT_EQ(ended, 1);
}

// Each case breaks one condition and keeps the rest in order. PointOfAnotherType has valid
// waypoints but spawn type 0, where this kind needs the 2 used in the tests above; OneWaypoint is
// one short of the minimum of two.
INSTANTIATE_TEST_SUITE_P(
    Kinds, UnplaceableEnemies,
    ::testing::Values(
        Unplaceable{"PointOfAnotherType", OnePoint("PointToPoint_Spawner", 0, "[30001]", 0, kTwoWaypoints)},
        Unplaceable{"UnknownPoolId", OnePoint("AirFree_Spawner", 0, "[30999]", 0, R"("parentPoints": {},)")},
        Unplaceable{"NoPlacementInterface", OnePoint("AirFree_Spawner", 0, "[30002]", 0, R"("parentPoints": {},)")},
        Unplaceable{"NoPlacementPoints", OnePoint("AirFree_Spawner", 0, "[30001]", 0)},
        Unplaceable{"OneWaypoint",
                    OnePoint("PointToPoint_Spawner", 2, "[30001]", 0, R"("parentPoints": {"children": [{}]},)")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Spawners, AnEnemyWithoutThePlacementInterfaceGoesBackToThePool) {
  Fire(OnePoint("AirFree_Spawner", 0, "[30002]", 0, R"("parentPoints": {},)"));
  // The rock is free again: taking one makes no second copy.
  ASSERT_NE(PoolingManager::GetObject(kRock), nullptr);
  // Had the refused enemy not been given back, the pool would have needed a second copy and the
  // count would be 2.
  EXPECT_EQ(world.FindObjectsOfType<Sub_Object>(true).size(), 1u);
}

}  // namespace
}  // namespace map_test
