#include "game/bosses_late/boss11/Boss11_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "game/bosses_late/boss11/Boss11_AnimationEvents.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/foundation/pool/IDamageable.h"

namespace {

using engine::Vector3;
using late_boss_testing::Fight;

class Boss11Test : public ::testing::Test, protected Fight {
 protected:
  std::vector<int> AnglesOf(int id) {
    std::vector<int> angles;
    for (engine::GameObject* bullet : Active(id))
      angles.push_back(static_cast<int>(std::lround(std::remainder(bullet->transform().eulerAngles().z, 360.f))));
    std::sort(angles.begin(), angles.end());
    return angles;
  }
  std::set<int> TentaclePoints(const Boss11_Director& boss) {
    std::set<int> points;
    for (engine::GameObject* tentacle : Active(Boss11_Director::kTentacleId))
      for (std::size_t p = 0; p < boss.allPointsTentacle.size(); ++p) {
        const Vector3 at = boss.allPointsTentacle[p]->position(), stands = tentacle->transform().position();
        if (std::abs(at.x - stands.x) < 1e-3f && std::abs(at.y - stands.y) < 1e-3f) points.insert(static_cast<int>(p));
      }
    return points;
  }
};

TEST_F(Boss11Test, PhaseOneKeepsAtMostThreeTentaclesOnFreePointsOnePer3Seconds) {
  Boss11_Director& boss = Bring<Boss11_Director>(11);
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  EXPECT_EQ(boss.listTentacles.size(), 1u);  // the first comes with the part
  Seconds(3.1f);
  EXPECT_EQ(boss.listTentacles.size(), 1u);
  Seconds(0.2f);
  EXPECT_EQ(boss.listTentacles.size(), 2u);
  Seconds(3.3f);
  EXPECT_EQ(boss.listTentacles.size(), 3u);
  Seconds(6.5f);
  EXPECT_EQ(boss.listTentacles.size(), 3u);
  EXPECT_EQ(TentaclePoints(boss).size(), 3u);  // never two on one point

  // A tentacle shot down frees its point only once its die clip has played; the next comes
  // on the routine's next check.
  Damager kill(1e9f);
  boss.listTentacles.front()->GetComponent<IDamageable>()->TakeDamage(kill, false);
  float freed = 0;
  for (; boss.listTentacles.size() == 3 && freed < 2; freed += 1.f / 60) Seconds(1.f / 60);
  EXPECT_NEAR(freed, 0.8f, 0.05f);
  EXPECT_EQ(boss.listTentacles.size(), 2u);
  Seconds(0.25f);
  EXPECT_EQ(boss.listTentacles.size(), 3u);
  EXPECT_EQ(TentaclePoints(boss).size(), 3u);
}

TEST_F(Boss11Test, TheHandVolleysFanTwelveBulletsIn5DegreeStepsAroundTheirSide) {
  Boss11_Director& boss = Bring<Boss11_Director>(11);
  Seconds(0.1f);
  struct Hand {
    bool left;
    int base;
  };
  for (const Hand hand : {Hand{true, -150}, Hand{false, 150}}) {
    for (engine::GameObject* bullet : Active(boss.bltIdAttack12)) bullet->SetActive(false);
    boss.animEvents->onHandAttack1Event(hand.left);
    const std::vector<int> angles = AnglesOf(boss.bltIdAttack12);
    ASSERT_EQ(angles.size(), 12u);
    for (int angle : angles) {
      const int offset = static_cast<int>(std::remainder(static_cast<float>(angle - hand.base), 360.f));
      EXPECT_LE(std::abs(offset), 40) << angle;
      EXPECT_EQ(offset % 5, 0) << angle;
    }
  }
}

TEST_F(Boss11Test, TheRootLaserWallSpansItsLineInNineEqualSteps) {
  struct Case {
    Vector3 root, end;
    Vector3 fourth;  // bullet 4 of 0..9
  };
  const Case cases[] = {{{0, 0, 5}, {0, -9, 5}, {0, -4, 5}}, {{1, 2, 5}, {1, 2, 5}, {1, 2, 5}}};
  for (const Case& c : cases) {
    EXPECT_EQ(Boss11_Director::RootLaserPoint(c.root, c.end, 0), c.root);
    EXPECT_LT(Vector3::Distance(Boss11_Director::RootLaserPoint(c.root, c.end, 4), c.fourth), 1e-4f);
    EXPECT_LT(Vector3::Distance(Boss11_Director::RootLaserPoint(c.root, c.end, 9), c.end), 1e-4f);
  }
}

TEST_F(Boss11Test, TheFirstPartDeathKillsTheTentaclesAndPhaseTwoStrikesWhereTheShipIs) {
  Boss11_Director& boss = Bring<Boss11_Director>(11);
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  Seconds(3.5f);
  ASSERT_EQ(boss.listTentacles.size(), 2u);
  ASSERT_TRUE(Hit(1e9f));
  EXPECT_FALSE(Hittable());
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "Die");  // the transformation
  Seconds(1);
  EXPECT_TRUE(boss.listTentacles.empty());  // each left after its die clip
  EXPECT_TRUE(Active(Boss11_Director::kStrikingTentacleId).empty());

  GP_Datas::Instance().player->SetPosition({1.5f, -6, 0});
  ASSERT_TRUE(Until([this] { return Hittable(); }));
  const std::vector<engine::GameObject*> strikes = Active(Boss11_Director::kStrikingTentacleId);
  ASSERT_FALSE(strikes.empty());
  std::set<float> xs;
  for (engine::GameObject* strike : strikes) {
    xs.insert(strike->transform().position().x);
    EXPECT_FLOAT_EQ(strike->transform().position().y, 1.5f);
  }
  EXPECT_TRUE(xs == std::set<float>{1.5f} || xs == (std::set<float>{-0.5f, 3.5f})) << *xs.begin();
  Seconds(1.5f);
  EXPECT_TRUE(Active(Boss11_Director::kStrikingTentacleId).empty());  // gone after its strike
}

TEST_F(Boss11Test, TheLastPartDeathPlaysDieEndAndDefeatsTheBoss3sLater) {
  Boss11_Director& boss = Bring<Boss11_Director>(11);
  for (int part = 0; part < 3; ++part) ASSERT_TRUE(BreakPart()) << part;
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "DieEnd");
  const int deaths = Heard(EventID::OnEnemyDie);
  Seconds(2.8f);
  EXPECT_FALSE(boss.defeated());
  Seconds(0.2f);
  EXPECT_TRUE(boss.defeated());
  EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1);
  EXPECT_TRUE(boss.gameObject().activeSelf());
}

}  // namespace
