/*
 * Checks mini-boss 8's two attack cycles by what comes out of the object pool. EachFrame notes
 * where each sweep appears and at what angle each random bullet leaves, and the tests compare
 * those lists with the ship's height, the allowed angles and the time passed. The last test breaks
 * the core part and expects both cycles to end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/foundation/pool/ObjectPool.h"
#include "game/mini_bosses/mb8/MB8_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using engine::Vector3;

class MiniBoss8Fight : public mini_boss_testing::Fight {
 protected:
  // Each pooled object of `id` as it comes out, once per life.
  void EachFrame() override {
    std::set<const engine::GameObject*> out;
    for (ObjectPool* pooled : headless.world.FindObjectsOfType<ObjectPool>()) {
      engine::GameObject& object = pooled->gameObject();
      if (!object.activeInHierarchy() ||
          (pooled->id != MB8_Director::kRandomBullet && pooled->id != MB8_Director::kSweepId))
        continue;
      // Added before the check for known objects, so one that stays out is carried over to the
      // next frame's set.
      out.insert(&object);
      if (seen.count(&object)) continue;
      if (pooled->id == MB8_Director::kSweepId) sweeps.push_back(object.transform().position());
      else volleyAngles.push_back(object.transform().eulerAngles().z);
    }
    // Replacing the set forgets objects that went inactive, so a pooled object that comes out
    // again counts as a new one.
    seen = std::move(out);
  }
  // The ship stands at x = 1.5, off centre, so a sweep at x = 0 cannot have copied its x.
  void ShipTo(float y) { GP_Datas::Instance().player->SetPosition({1.5f, y, 0}); }

  std::set<const engine::GameObject*> seen;
  std::vector<Vector3> sweeps;
  std::vector<float> volleyAngles;
};

TEST_F(MiniBoss8Fight, TheSideCycleSweepsAtTheShipsHeightFiveSecondsAfterTheWarningAndEvery11Seconds) {
  Bring<MB8_Director>(8, {0, 8});
  Seconds(3.5f + 5 + 0.9f);
  EXPECT_TRUE(sweeps.empty());
  // The waits end at 9.6, 11.1 and 12.6 s with the ship at another height in each, so a height
  // stored at the start of the cycle would fail.
  ShipTo(-4);
  Seconds(0.2f);
  ShipTo(-2);
  Seconds(1.5f);
  ShipTo(-5);
  Seconds(1.5f);
  ASSERT_EQ(sweeps.size(), 3u);
  const float heights[] = {-4, -2, -5};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(sweeps[i].x, 0) << "centred, wherever the ship is";
    EXPECT_EQ(sweeps[i].y, heights[i]) << i;
  }
  // This reaches 19.6 s, before the next cycle's first sweep at 9.5 + 11 = 20.5 s; the wait after
  // it ends at 20.7 s.
  Seconds(7);
  EXPECT_EQ(sweeps.size(), 3u);
  Seconds(1.1f);
  EXPECT_EQ(sweeps.size(), 4u) << "the next side cycle";
}

TEST_F(MiniBoss8Fight, ItsRandomVolleysSprayTwentyBulletsDownwardInStepsOfFive) {
  MB8_Director& director = Bring<MB8_Director>(8, {0, 8});
  Seconds(20);
  ASSERT_EQ(volleyAngles.size(), 3u * MB8_Director::kVolleyBullets);
  std::set<long> distinct;
  for (float angle : volleyAngles) {
    // fmod keeps the sign of its input, so 720 is added first: -230 becomes 490 and then 130.
    const float down = std::fmod(angle + 720, 360);  // -230 to -130 is 130 to 230
    EXPECT_GE(down, 130 - 1e-3f);
    EXPECT_LE(down, 230 + 1e-3f);
    // remainder gives the signed distance to the nearest multiple of 5, so 134.9999 yields
    // -0.0001, where fmod would give 4.9999.
    EXPECT_NEAR(std::remainder(down, 5.f), 0, 1e-3f) << down;
    // Rounding first keeps float noise from counting one step as two angles.
    distinct.insert(std::lround(down));
  }
  EXPECT_GT(distinct.size(), 5u) << "drawn per bullet";
  EXPECT_TRUE(director.lookatPlayer->enabled());
}

TEST_F(MiniBoss8Fight, ThePartsDeathStopsBothCyclesAndTheDefeatFollows2SecondsLater) {
  MB8_Director& director = Bring<MB8_Director>(8, {0, 8});
  Seconds(9);  // the first sweep would come at 9.5 s
  Break(*director.parentHealth);
  for (const auto& gun : director.allGunAttacks1) EXPECT_FALSE(gun->activeSelf());
  const std::size_t before = heard.size();
  Seconds(2.1f);
  EXPECT_EQ(heard.size(), before);
  Seconds(0.1f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
  // By now 9 + 2.2 = 11.2 s have passed, well beyond the first sweep's time of 9.5 s.
  EXPECT_TRUE(sweeps.empty()) << "the side cycle stopped with it";
}

}  // namespace
