/*
 * Plays mini-boss 10 on a simulated clock and checks the part, the guns, the position and the
 * events at chosen moments. BringOut starts the fight and stores the director that the gun helpers
 * read, so it has to run before them. Seconds moves the clock on, Break ends the part, and
 * HeardSince gives what was raised after a remembered index, taken right after Break so that the
 * part's own end is left out.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/mini_bosses/mb10/MB10_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector3;

class MiniBoss10Fight : public mini_boss_testing::Fight {
 protected:
  MB10_Director& BringOut() {
    director = &Bring<MB10_Director>(10, {0, 9});
    return *director;
  }
  // An empty gun list gives false, so a director left without guns fails the check.
  bool GunsOn() const {
    for (const auto& gun : director->allGunAttacks)
      if (!gun->activeSelf()) return false;
    return !director->allGunAttacks.empty();
  }
  bool AnyGunOn() const {
    for (const auto& gun : director->allGunAttacks)
      if (gun->activeSelf()) return true;
    return false;
  }
  Vector3 At() const { return boss->transform().position(); }

  MB10_Director* director = nullptr;
};

TEST_F(MiniBoss10Fight, ThePartComesOutAfterAppearAndTheGunsOnlyAtThePathStart) {
  MB10_Director& boss = BringOut();
  const Vector3 placed = At();
  Seconds(5.3f);  // the warning (3.5 s) and most of "Appear" (2 s)
  EXPECT_FALSE(boss.parentHealth->activeSelf()) << "not hittable before the clip has ended";
  EXPECT_EQ(At(), placed) << "it waits for the clip";
  Seconds(0.5f);
  EXPECT_TRUE(boss.parentHealth->activeSelf());
  EXPECT_FALSE(AnyGunOn()) << "no guns during the entry";
  EXPECT_NE(At(), placed);
  // (0, 9, 7) to the loop's start (-4, 5, 6) is 5.74 units at 2 a second.
  Seconds(2.8f);
  // The flight begins at 5.5 s and takes 5.74 / 2 = 2.87 s, so it ends near 8.37 s; the clock is
  // at 8.6 s here.
  EXPECT_TRUE(GunsOn());
  EXPECT_NEAR(At().z, 6, 1e-4f);
  const Vector3 start = At();
  Seconds(1);
  EXPECT_GT(Vector3::Distance(At(), start), 1) << "it follows its path";

  Break(*boss.parentHealth);
  const std::size_t before = heard.size();  // the part's own end is heard at once
  EXPECT_FALSE(AnyGunOn()) << "the guns go off with the part";
  const Vector3 died = At();
  Seconds(2);
  EXPECT_EQ(At(), died) << "stopped where it died";
  EXPECT_TRUE(HeardSince(before).empty()) << "the defeat waits 2.15 s";
  Seconds(0.3f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
  EXPECT_FALSE(this->boss->activeSelf()) << "back in the pool";
}

TEST_F(MiniBoss10Fight, APartDeathDuringTheEntryStopsItWhereItIsAndTheGunsNeverStart) {
  MB10_Director& boss = BringOut();
  Seconds(6.5f);  // a second into the entry
  ASSERT_TRUE(boss.parentHealth->activeSelf());
  Break(*boss.parentHealth);
  const std::size_t before = heard.size();
  const Vector3 died = At();
  Seconds(2);
  EXPECT_EQ(At(), died);
  // The clock is at 8.5 s, past the 8.37 s at which an unbroken flight would have switched the
  // guns on.
  EXPECT_FALSE(AnyGunOn());
  Seconds(0.3f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
}

}  // namespace
