/*
 * Exercises ship 17's weapon frame by frame in a test world and counts what it fires. The fixture
 * builds by hand the side barrels and point sets that the weapon takes from its template, then
 * hands over a weapon at the wanted rank. The tests read bullets per level, the swing of a side
 * barrel, and the grouping of main-cannon shells by frame.
 */
#include "game/ship_weapons/ships/Player_Attack_17.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace {

using namespace ship_weapon_testing;

class Ship17Test : public ShipWeaponTest {
 protected:
  static void SetUpTestSuite() { RegisterShipBullets({88030, 88031, 88029}); }

  // Side barrels at x = -/+0.6 and three point sets of 3, 4 and 5 points above the ship.
  Player_Attack_17& Ship17(int rank = 2) {
    Player_Attack_17& weapon = MakeWeapon<Player_Attack_17>(10017, [](Player_Attack_17& w) {
      for (int i = 0; i < 2; ++i) {
        auto& barrel = engine::GameObject::Create("SideBarrel", &w.transform());
        barrel.transform().SetLocalPosition({i == 0 ? -0.6f : 0.6f, 0.4f, 0});
        w.barrels[static_cast<std::size_t>(i)] = &barrel.transform();
      }
      // The sets go in by rising size, and the weapon picks one by rank: the salvo test at rank 4
      // gets five shells, so it lands on the last set.
      for (int points : {3, 4, 5}) {
        auto& set = engine::GameObject::Create("Points", &w.transform());
        // The points start at x = -2 and step by 1, so the set of three covers -2 to 0 and the set
        // of five -2 to 2.
        for (int p = 0; p < points; ++p)
          engine::GameObject::Create("Point", &set.transform())
              .transform()
              .SetLocalPosition({static_cast<float>(p) - 2, 5, 0});
        w.parentPoints.emplace_back(&set.transform());
      }
    });
    weapon.rank = rank;
    return weapon;
  }
};

TEST_F(Ship17Test, VolleyLayoutByLevelAndRatesThatDoNotChangeWithIt) {
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{{4011, 0, 50}}; };
  Player_Attack_17& weapon = Ship17();
  // The device list is emptied once the weapon exists. The speeds below still carry the 50 percent
  // bonus, so it must have been taken in while the weapon was built.
  Player_Attack::fittedDevices() = [](int) { return std::vector<Player_Attack::FittedDevice>{}; };
  struct Case {
    int level;
    std::size_t bullets;
  } const cases[] = {{0, 3}, {1, 3}, {3, 4}, {5, 5}, {6, 6}, {8, 7}, {10, 7}};
  for (const Case& c : cases) {
    ingame->SetLevel(c.level);
    weapon.SetBarrels();
    EXPECT_EQ(weapon.GetBarrels(c.level, false).size(), c.bullets) << c.level;
    EXPECT_FLOAT_EQ(weapon.shotRate, 0.1f);
    EXPECT_FLOAT_EQ(weapon.btlSpeed, 42);  // 31 x 1.5 cut to 42
  }
  EXPECT_EQ(weapon.GetBarrels(0, true).size(), 8u);
  EXPECT_FLOAT_EQ(weapon.superPowerUpBltSpeed, 50);
}

TEST_F(Ship17Test, SideBarrelsSwingWithinSevenDegreesOfRest) {
  Player_Attack_17& weapon = Ship17();
  float lowest = 10, highest = -10;
  for (int frame = 0; frame < 200; ++frame) {
    run.Frames(1);
    // Folds the angle into -180 to 180, so a barrel at 359 degrees reads as -1 and the minimum and
    // maximum stay meaningful.
    const float angle = std::remainder(weapon.barrels[0]->eulerAngles().z, 360.f);
    lowest = std::min(lowest, angle);
    highest = std::max(highest, angle);
  }
  EXPECT_NEAR(lowest, -1, 0.15f);
  EXPECT_NEAR(highest, 6, 0.15f);
}

TEST_F(Ship17Test, SalvoShellsLeaveInPairsTowardTheRanksPoints) {
  Player_Attack_17& weapon = Ship17(4);
  weapon.maincannonActived = true;
  weapon.StartAttack(true);
  std::vector<int> groups;
  for (int frame = 0; frame < 40; ++frame) {
    const int before = Fired(88029);
    run.Frames(1);
    // Frames without a new shell are skipped, so each entry is the size of one group: five shells
    // give 2, 2 and 1.
    if (Fired(88029) > before) groups.push_back(Fired(88029) - before);
  }
  EXPECT_EQ(groups, (std::vector<int>{2, 2, 1}));
  for (const Armed& a : RecordingBullet::armed) {
    if (a.id == 88029) {
      EXPECT_TRUE(a.throughShield);
    }
  }
}

}  // namespace
