#include "game/bosses_late/boss22/Boss22_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/bosses_late/templates/LateBossFight_test.h"

namespace {

using late_boss_testing::Fight;

class Boss22Test : public ::testing::Test, protected Fight {
 protected:
  std::vector<float> ActiveAngles(int id) {
    std::vector<float> angles;
    for (engine::GameObject* bullet : Active(id)) angles.push_back(std::round(bullet->transform().eulerAngles().z));
    std::sort(angles.begin(), angles.end());
    return angles;
  }
};

TEST_F(Boss22Test, AfterAppearTheFourAttackClipsPlayInTurn) {
  Bring<Boss22_Director>(22);
  Seconds(0.1f);
  EXPECT_FALSE(Hittable());  // off from before the warning
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  Seconds(10.5f);
  ASSERT_GE(states.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 6),
            (std::vector<std::string>{"Appear", "Attack1", "Attack2", "Attack3", "Attack4", "Attack1"}));
}

TEST_F(Boss22Test, TheBigGunFansOver120DegreesAndTheMainGunStopsAfterFourBursts) {
  Boss22_Director& boss = Bring<Boss22_Director>(22);
  Seconds(0.1f);
  boss.BigGunShoot();
  EXPECT_EQ(ActiveAngles(boss.bltBigGunBullet), (std::vector<float>{120, 160, 200, 240}));
  boss.BigGunStop();
  boss.MainGunShoot();  // never told to stop
  Seconds(3);
  EXPECT_EQ(ActiveAngles(boss.bltMainGunSmallBullet).size(), 16u);
}

TEST_F(Boss22Test, ItsPartsDeathExplodesAtOnceBurstsTheDropsAfter2sAndReportsTheDefeatAfter4s) {
  Boss22_Director& boss = Bring<Boss22_Director>(22);
  ASSERT_TRUE(BreakPart());
  EXPECT_FALSE(Hittable());
  EXPECT_FALSE(boss.offWhenDie->activeSelf());
  ExpectTheDelayedDefeat(boss, Heard(EventID::OnEnemyDie), Heard(EventID::BusrtItems));
  EXPECT_TRUE(std::find(states.begin(), states.end(), "Die") == states.end());
}

}  // namespace
