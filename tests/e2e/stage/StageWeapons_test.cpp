// Every ship flies the first campaign stage with the weapon its template attaches: the ship
// chosen in slot 0 shows its own weapon, which fires, levels up with a power-up and starts its
// super power. One stage per ship.
#include <gtest/gtest.h>

#include <string>

#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/ShipWeaponFactory.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

class WeaponsInStage : public StageTest, public ::testing::WithParamInterface<int> {
 protected:
  WeaponsInStage() : StageTest(StageShip::Real) {
    PlayerPreferences::SetInt("TUTORIAL", 6);  // past the first-run tutorial
    Stage_Datas::StageCurrent() = 0;
  }
};

TEST_P(WeaponsInStage, TheShipFliesWithItsOwnWeaponWhichFiresLevelsUpAndPowersUp) {
  const int id = GetParam();
  Player_Saved_Datas::SetPlayerUsed(0, id);
  LoadStage();
  StartPlay();
  Player_Ingame* state = Player_Ingame::Of(&ship());
  ASSERT_NE(state, nullptr);
  Player_Attack* weapon = state->currentPlayer.get();
  ASSERT_NE(weapon, nullptr);
  EXPECT_EQ(weapon->id, id);
  EXPECT_TRUE(ShipWeaponFactory::Has(id)) << "its own weapon";
  Seconds(1);
  EXPECT_TRUE(state->IsAttacking());
  const int level = state->Level();
  weapon->LevelUp();
  EXPECT_EQ(state->Level(), level + 1);
  weapon->SuperPowerUp();
  EXPECT_TRUE(state->IsPowerUp());
  Seconds(0.5f);
}

INSTANTIATE_TEST_SUITE_P(Ships, WeaponsInStage,
                         ::testing::Range(Player_Saved_Datas::kFirstShip,
                                          Player_Saved_Datas::kFirstShip + Player_Saved_Datas::kShips));

}  // namespace
}  // namespace stage_e2e
