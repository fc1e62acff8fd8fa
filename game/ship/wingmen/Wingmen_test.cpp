// The beam and laser wingmen, built from their templates, against an enemy straight above.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/templates/ShipFixture_test.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship/wingmen/Drone_Attack.h"

namespace {

class WingmenTest : public ship_testing::ShipTest {};

// Each hits with the drone's damage in its active phases and rests between them: the beam
// between its sweeps, the lasers while they charge. The vertical laser hurts only the first
// thing above it.
TEST_F(WingmenTest, TheBeamAndLaserKindsHurtInTheirActivePhasesAndRestBetween) {
  struct Case {
    int drone;
    float rest;  // the least quiet time between two active phases
  };
  for (const Case c : {Case{20004, 2.5f}, Case{20007, 0.8f}, Case{20009, 1.2f}}) {
    SCOPED_TRACE(c.drone);
    engine::GameObject& drone = *engine::Instantiate(*engine::Resources::Load(ShipTemplates::DronePath(c.drone)));
    // It flies in to its slot's place (here the origin) by itself.
    ship_testing::StandInEnemy& enemy = ship_testing::PlaceEnemy(30001, {0, 3}, 1e9f);
    ship_testing::StandInEnemy& behind = ship_testing::PlaceEnemy(30001, {0, 6}, 1e9f);
    Frames(1);
    auto& wingman = *drone.GetComponent<Drone_Attack>();
    wingman.StartAttack();
    float longestQuiet = 0, quiet = 0;
    std::size_t seen = 0;
    for (int frame = 0; frame < 8 * 60; ++frame) {
      Frames(1);
      quiet = enemy.hits.size() > seen ? 0 : quiet + 1 / 60.f;
      if (!enemy.hits.empty() && enemy.hits.size() == seen) longestQuiet = std::max(longestQuiet, quiet);
      seen = enemy.hits.size();
    }
    ASSERT_FALSE(enemy.hits.empty());
    EXPECT_FLOAT_EQ(enemy.hits.front(), Drone_Get_Datas::GetBaseDamage(c.drone, -1));
    EXPECT_GE(longestQuiet, c.rest);
    if (c.drone == 20009) {
      EXPECT_TRUE(behind.hits.empty()) << "the first thing above it takes the laser";
    }
    wingman.StopAttack();
    for (auto* e : {&enemy, &behind}) engine::Destroy(&e->gameObject());
    engine::Destroy(&drone);
    Frames(1);
  }
}

}  // namespace
