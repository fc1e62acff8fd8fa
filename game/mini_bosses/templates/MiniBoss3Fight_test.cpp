/*
 * Plays mini-boss 3 from its warning to its return to the pool in one run. The steps build on each
 * other: the parts must be out before they can be broken, and the last break starts the clock for
 * the defeat.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/mini_bosses/mb3/MB3_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using MiniBoss3Fight = mini_boss_testing::Fight;

TEST_F(MiniBoss3Fight, ItSlidesOntoItsPathThenItsPartsComeOutAndTheLastOnesDeathEndsIt) {
  MB3_Director& director = Bring<MB3_Director>(3, {0, 8});
  const auto partsOut = [&] {
    int out = 0;
    for (const auto& part : director.allGunCanHitTurn1) out += part->activeSelf();
    return out;
  };

  // The warning (3.5 s) and 3 s more, then 2 units a second to the path's start (-3.5, 5).
  Seconds(6.4f);
  // 6.4 s is just inside the 3.5 + 3 = 6.5 s before it starts to move.
  EXPECT_EQ(partsOut(), 0);
  EXPECT_FALSE(director.lookatPlayer->enabled()) << "no aim during the warning and the entry";
  // The way is the root of 3.5² + 3², about 4.61 units, so at 2 units a second the entry takes
  // about 2.3 s. The extra 0.2 s below carries the clock 0.1 s past the arrival.
  const float entry = engine::Vector2::Distance({0, 8}, {-3.5f, 5}) / MB3_Director::kEntrySpeed;
  Seconds(0.2f + entry);
  EXPECT_EQ(partsOut(), 4) << "its parts come out on arrival";
  EXPECT_TRUE(director.lookatPlayer->enabled());
  for (const auto& gun : director.allGunHideTurn1) EXPECT_TRUE(gun->activeSelf());
  const engine::Vector3 arrived = boss->transform().position();
  Seconds(1);
  EXPECT_GT(engine::Vector3::Distance(boss->transform().position(), arrived), 0.5f) << "it follows its path";

  // With four parts the count must read 3, 2, 1, 0.
  for (std::size_t i = 0; i < director.allGunCanHitTurn1.size(); ++i) {
    Break(*director.allGunCanHitTurn1[i]);
    EXPECT_EQ(director.countGunCanHit, static_cast<int>(director.allGunCanHitTurn1.size() - 1 - i));
  }
  for (const auto& gun : director.allGunHideTurn1) EXPECT_FALSE(gun->activeSelf()) << "its side guns go with the turn";
  // Taken after the last break, so the parts' own events are left out of the defeat's list.
  const std::size_t partEvents = heard.size();
  const engine::Vector3 died = boss->transform().position();
  // 2.1 s and then 2.2 s bracket the 2.15 s delay.
  Seconds(2.1f);
  EXPECT_EQ(heard.size(), partEvents) << "the defeat comes 2.15 s after the last part";
  EXPECT_EQ(boss->transform().position(), died) << "it stopped where it died";
  Seconds(0.1f);
  EXPECT_EQ(HeardSince(partEvents), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
  EXPECT_FALSE(boss->activeSelf()) << "back in the pool";
}

}  // namespace
