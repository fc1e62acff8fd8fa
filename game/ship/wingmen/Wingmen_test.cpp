// The beam and laser wingmen, built from their templates, against an enemy straight above.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Resources.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/templates/ShipFixture_test.h"
#include "game/ship/templates/ShipTemplates.h"
#include "game/ship/wingmen/Drone_Attack.h"
#include "game/stage/datas/GP_Datas.h"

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

// Ability 6 picked up mid-stage shields both wingmen at once, each on its outer side.
TEST_F(WingmenTest, AbilitySixShieldsBothWingmenOnTheirOuterSides) {
  Player_Get_Datas::abilityCount() = [](int ability) { return GP_Datas::GetNumberAbility(ability); };
  GP_Datas::allAbilities().clear();
  struct Slot {
    float x;             // the slot anchor's side
    float mirror, tilt;  // what the shield shows there
  };
  const Slot slots[] = {{1, 1, 10}, {-1, -1, -10}};
  std::vector<Drone_Attack*> wingmen;
  for (const Slot& slot : slots) {
    engine::GameObject& anchor = engine::GameObject::Create("Slot");
    anchor.transform().SetLocalPosition({slot.x, 0, 0});
    engine::GameObject& drone =
        *engine::Instantiate(*engine::Resources::Load(ShipTemplates::DronePath(20001)), &anchor.transform());
    wingmen.push_back(drone.GetComponent<Drone_Attack>());
  }
  Frames(1);
  for (Drone_Attack* wingman : wingmen) EXPECT_FALSE(wingman->shieldObject->activeSelf()) << "no ability 6 yet";

  GP_Datas::allAbilities().push_back(6);
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnGetDropAbility, 6);
  for (std::size_t i = 0; i < wingmen.size(); ++i) {
    SCOPED_TRACE(slots[i].x);
    const engine::Transform& shield = wingmen[i]->shieldObject->transform();
    EXPECT_TRUE(shield.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(shield.localPosition().x, 1.5f * slots[i].mirror);
    EXPECT_FLOAT_EQ(shield.localPosition().y, 1.75f);
    EXPECT_FLOAT_EQ(shield.localScale().x, slots[i].mirror);
    EXPECT_NEAR(engine::Mathf::DeltaAngle(shield.localEulerAngles().z, slots[i].tilt), 0, 1e-3f);
  }
}

}  // namespace
