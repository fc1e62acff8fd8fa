// Drone 20004's row of beam drones, built from its template.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/skill_objects/Drone_AutoRotate.h"
#include "game/ship/skill_objects/Drone_Childs.h"
#include "game/ship/templates/ShipFixture_test.h"

namespace {

class BeamRowTest : public ship_testing::ShipTest {
 protected:
  Drone_Childs& Row(int rank) {
    engine::GameObject* object = PoolingManager::GetObject(Drone_Childs::kPoolId, engine::Vector3{0, -14, 3});
    EXPECT_NE(object, nullptr);
    auto& row = *object->GetComponent<Drone_Childs>();
    row.SetAttack(false, rank);
    return row;
  }
  static int Shown(Drone_Childs& row) {
    int shown = 0;
    for (Drone_AutoRotate* drone : row.gameObject().GetComponentsInChildren<Drone_AutoRotate>(true))
      shown += drone->gameObject().activeSelf();
    return shown;
  }
};

TEST_F(BeamRowTest, TheRankSetsHowManyBeamDronesShowAcrossTheBottom) {
  struct Case {
    int rank, drones;
  };
  for (const Case c : {Case{2, 4}, Case{3, 6}, Case{5, 8}}) {
    SCOPED_TRACE(c.rank);
    Drone_Childs& row = Row(c.rank);
    EXPECT_EQ(Shown(row), c.drones);
    float leftmost = 0, rightmost = 0;
    for (Drone_AutoRotate* drone : row.gameObject().GetComponentsInChildren<Drone_AutoRotate>()) {
      leftmost = std::min(leftmost, drone->transform().position().x);
      rightmost = std::max(rightmost, drone->transform().position().x);
    }
    EXPECT_NEAR(leftmost, -rightmost, 0.01f) << "centred";
    EXPECT_NEAR(rightmost - leftmost, Drone_Childs::kRowWidth * (c.drones - 1) / c.drones, 0.01f);
    row.StopAttack();
    Seconds(1.1f);
  }
}

// The beams sweep once the drones have risen into place, hurt what they meet with the skill
// damage, and the row goes back to the pool a second after it stops.
TEST_F(BeamRowTest, TheBeamsSweepAndHurtUntilTheRowStopsThenItReturnsToThePool) {
  Drone_Childs& row = Row(2);
  ship_testing::StandInEnemy& enemy = ship_testing::PlaceEnemy(30001, {0, -4}, 1e9f);
  enemy.transform().SetLocalScale({12, 1, 1});  // wide enough to stay in every beam's sweep
  Seconds(1.5f);
  ASSERT_FALSE(enemy.hits.empty());
  EXPECT_FLOAT_EQ(enemy.hits.front(), Drone_Get_Datas::GetDroneSkillDamage(20004));
  float turned = 0;
  for (Drone_AutoRotate* drone : row.gameObject().GetComponentsInChildren<Drone_AutoRotate>())
    turned = std::max(turned, std::abs(drone->rotation.z));
  EXPECT_GT(turned, 1) << "sweeping";
  row.StopAttack();
  Seconds(0.9f);
  EXPECT_TRUE(row.gameObject().activeSelf()) << "hiding";
  Seconds(0.2f);
  EXPECT_FALSE(row.gameObject().activeSelf());
}

}  // namespace
