/*
 * Plays the fight against a small scrolling map and checks what can be seen from outside: heights,
 * map speed, active bees, shots in flight and clip states. The tests that need the fight itself
 * begin with Arrived, which runs the ride until the boss can be hit; those of single weapons only
 * bring the boss and call the weapon, so that no phase adds shots of its own. Time moves only
 * through the fixture's helpers, so the waits are chosen to fall between two of the director's own
 * times.
 */
#include "game/bosses_late/boss17/Boss17_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/bosses_late/boss17/Boss17_AnimationEvents.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/stage_content/map/MapController.h"

namespace {

using engine::Vector3;
using late_boss_testing::Fight;

class Boss17Test : public ::testing::Test, protected Fight {
 protected:
  Boss17Test() {
    // A map that scrolls its terrain down at 3 units a second.
    engine::GameObject& map = engine::GameObject::Create("Map");
    // Kept inactive until the controller has its layers, so that it doesn't start up without them.
    map.SetActive(false);
    engine::GameObject& terrain = engine::GameObject::Create("Terrain", &map.transform());
    engine::GameObject& enemies = engine::GameObject::Create("Enemies", &map.transform());
    auto& controller = map.AddComponent<MapController>();
    controller.allMoveLayers = {{terrain.transform(), 3}, {enemies.transform(), 3}};
    map.SetActive(true);
    controller.parentMaps = terrain.transform();
    this->map = &controller;
  }
  Boss17_Director& Arrived() {
    Boss17_Director& boss = Bring<Boss17_Director>(17);
    EXPECT_TRUE(Until([this] { return Hittable(); }, 20));
    return boss;
  }
  // Takes the group number as the director counts it, from 1; an empty reference counts as no bee.
  int ActiveBees(const Boss17_Director& boss, int group) {
    int n = 0;
    for (const auto& bee : boss.allBeeAttack[static_cast<std::size_t>(group - 1)])
      n += bee && bee->gameObject().activeInHierarchy();
    return n;
  }
  MapController* map = nullptr;
};

TEST_F(Boss17Test, ItRidesTheMapDownSlowsItBelow75AndStopsItAt65BeforeItCanBeHit) {
  Boss17_Director& boss = Bring<Boss17_Director>(17);
  // Long enough for the boss to find the map, yet it is still above 7.5, so the map must have its
  // full speed.
  Seconds(0.1f);
  EXPECT_FALSE(Hittable());
  EXPECT_FLOAT_EQ(map->multipleSpeed, 1);
  ASSERT_TRUE(Until([&] { return boss.transform().position().y < 7.4f; }, 20));
  EXPECT_LT(map->multipleSpeed, 1);
  // On this map the unit from 7.5 to 6.5 takes about a third of a second, so the factor is still
  // near 0.97 at the stop; the 0.4 is a bound, not the value expected.
  EXPECT_GE(map->multipleSpeed, 0.4f);
  EXPECT_FALSE(Hittable());
  ASSERT_TRUE(Until([this] { return Hittable(); }, 20));
  EXPECT_FLOAT_EQ(map->multipleSpeed, 0);
  EXPECT_LE(boss.transform().position().y, 6.5f);
  EXPECT_EQ(ActiveBees(boss, 1), 4);  // the first wave flies
}

TEST_F(Boss17Test, AWaveEndsWhenItsBeesAreAllDeadAndThePartDeathCleansItsGroups) {
  Boss17_Director& boss = Arrived();
  for (const auto& bee : boss.allBeeAttack[0]) {
    // The damage is far above any health, so one hit is one death, and the wave's count is filled
    // without waiting for the formation clip.
    Damager kill(1e9f);
    bee->GetComponent<IDamageable>()->TakeDamage(kill, false);
  }
  Seconds(0.1f);
  EXPECT_EQ(ActiveBees(boss, 1), 0);
  EXPECT_EQ(ActiveBees(boss, 2), 5);  // the next wave came at once
  // This hit goes to the boss's part, not to a bee: the second wave is still flying and must
  // vanish with the phase.
  ASSERT_TRUE(Hit(1e9f));
  EXPECT_EQ(ActiveBees(boss, 2), 0);  // cleaned with the phase
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Transform1");
  EXPECT_FALSE(Hittable());
  // The map runs again, up to 1.5 in 7.5 s, and stays there.
  Seconds(8);
  EXPECT_FLOAT_EQ(map->multipleSpeed, 1.5f);
}

TEST_F(Boss17Test, TheBigBulletBurstsIntoSevenFragmentsAroundItsFiringAngle) {
  Boss17_Director& boss = Bring<Boss17_Director>(17);
  Seconds(0.1f);
  boss.AttackBigBullet();
  // Longer than the big bullet's longest life of 0.6 s and far shorter than the fragments' 6 s, so
  // all seven are in flight.
  Seconds(0.7f);
  std::set<int> angles;
  // Angles are rounded and brought into 0 to 359 before the comparison, so -120 counts as 240. The
  // set drops duplicates, so seven values mean seven different directions.
  for (engine::GameObject* fragment : Active(boss.idChildBullet))
    angles.insert((static_cast<int>(std::lround(fragment->transform().eulerAngles().z)) % 360 + 360) % 360);
  EXPECT_EQ(angles, (std::set<int>{120, 140, 160, 180, 200, 220, 240}));
}

TEST_F(Boss17Test, TheRocketSalvoLaunchesSixPassesAndDropsTwelveRocketsFromWholeColumns) {
  Boss17_Director& boss = Bring<Boss17_Director>(17);
  Seconds(0.1f);  // it rides in: nothing of its own flies yet
  const int points = static_cast<int>(boss.allRocketPoints.size());
  ASSERT_GT(points, 0);
  // The launch points held inside the field, so that no launched rocket ends within the count.
  for (int p = 0; p < points; ++p) {
    boss.allRocketPoints[static_cast<std::size_t>(p)]->SetParent(nullptr, true);
    boss.allRocketPoints[static_cast<std::size_t>(p)]->SetPosition({-3.f + 2.f * static_cast<float>(p), 0, 5});
  }
  boss.animEvents->onSpawnChilds();
  EXPECT_EQ(Active(boss.idBltPreRocket).size(), 1u) << "the first at once";
  std::vector<Vector3> drops;
  std::vector<engine::GameObject*> before;
  float firstDrop = -1;
  // Four seconds, one frame at a time. Rockets of both kinds live longer than that, so the count
  // at the end holds all that were fired.
  for (int frame = 1; frame <= 4 * 60; ++frame) {
    Seconds(1.f / 60);
    // Frame 160 is about 2.67 s, just before the last launch at 2.8 s, so the count must still be
    // short.
    if (frame == 160) {
      EXPECT_LT(static_cast<int>(Active(boss.idBltPreRocket).size()), 6 * points) << "the last leaves 2.8 s on";
    }
    std::vector<engine::GameObject*> now = Active(boss.idBltRocket);
    for (engine::GameObject* rocket : now)
      if (std::find(before.begin(), before.end(), rocket) == before.end()) {
        drops.push_back(rocket->transform().position());
        EXPECT_FLOAT_EQ(rocket->GetComponent<Bullet_Object>()->bulletInfo.startAngle, -180);
        if (firstDrop < 0) firstDrop = static_cast<float>(frame) / 60;
      }
    before = std::move(now);
  }
  EXPECT_EQ(static_cast<int>(Active(boss.idBltPreRocket).size()), 6 * points);
  EXPECT_NEAR(firstDrop, 1.5f, 0.05f);
  ASSERT_EQ(drops.size(), 12u);
  for (const Vector3& at : drops) {
    EXPECT_EQ(at.x, std::round(at.x));
    EXPECT_TRUE(at.x >= -8 && at.x <= 7) << at.x;
  }
}

TEST_F(Boss17Test, PhaseThreeGoesOnPastTheHuntWhenNothingIsThereToDash) {
  Boss17_Director& boss = Arrived();
  // Without a mover the hunt returns at once, so phase three can only go on if the callback is
  // still called.
  boss.parentMove.reset();
  for (int part = 0; part < 2; ++part) ASSERT_TRUE(BreakPart()) << part;
  Seconds(30);
  // One round plays Idle3 twice, so a third proves that the loop came round again.
  EXPECT_GT(std::count(states.begin(), states.end(), "Idle3"), 2);
}

TEST_F(Boss17Test, TheLastPartDeathDestroysTheSoldierBeeAndDefeatsTheBoss175sLater) {
  Boss17_Director& boss = Arrived();
  for (int part = 0; part < 3; ++part) ASSERT_TRUE(BreakPart()) << part;
  EXPECT_FALSE(boss.soldierBee->gameObject().activeInHierarchy());
  // The two waits lie on either side of the 1.75 s delay: 1.6 s is too early and 1.9 s is past it.
  Seconds(1.6f);
  EXPECT_FALSE(boss.defeated());
  Seconds(0.3f);
  EXPECT_TRUE(boss.defeated());
}

}  // namespace
