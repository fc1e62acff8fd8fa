/*
 * Plays the boss in a simulated fight and checks what it spawns, fires and plays against a clock.
 * Each test brings up its own boss through the Fight base, steps time with Seconds or Until, and
 * finds the live objects by pool id. Some tests let the phases run and break parts, while others
 * call a pattern directly and first clear whatever the running phase could mix into the result.
 * The steps of time add up within a test, so moving one shifts the checks after it.
 */
#include "game/bosses_late/boss11/Boss11_Director.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/core/Random.h"
#include "game/bosses_late/boss11/Boss11_AnimationEvents.h"
#include "game/bosses_late/templates/LateBossFight_test.h"
#include "game/foundation/pool/IDamageable.h"

namespace {

using engine::Vector3;
using late_boss_testing::Fight;

class Boss11Test : public ::testing::Test, protected Fight {
 protected:
  // Wraps each bullet's z rotation into -180..180 and rounds it, so a bullet turned to 210 reads
  // as -150 and compares with a negative base. Sorting makes the list independent of pool order.
  std::vector<int> AnglesOf(int id) {
    std::vector<int> angles;
    for (engine::GameObject* bullet : Active(id))
      angles.push_back(static_cast<int>(std::lround(std::remainder(bullet->transform().eulerAngles().z, 360.f))));
    std::sort(angles.begin(), angles.end());
    return angles;
  }
  // Collects point indices in a set, so two tentacles on one point count once: three tentacles
  // giving a set of two would mean a shared point. Depth is ignored, and a tentacle off the points
  // adds nothing.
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
  // The clock now stands at 3.3 s, just past the 3.2 s gap. The third tentacle is due at 6.4 s and
  // looked for at 6.6 s.
  Seconds(0.2f);
  EXPECT_EQ(boss.listTentacles.size(), 2u);
  Seconds(3.3f);
  EXPECT_EQ(boss.listTentacles.size(), 3u);
  // By 13.1 s two more gaps have run out, at 9.6 and 12.8 s, so it is the limit of three that
  // holds the count.
  Seconds(6.5f);
  EXPECT_EQ(boss.listTentacles.size(), 3u);
  EXPECT_EQ(TentaclePoints(boss).size(), 3u);  // never two on one point

  // A tentacle shot down frees its point only once its die clip has played; the next comes
  // on the routine's next check.
  Damager kill(1e9f);
  boss.listTentacles.front()->GetComponent<IDamageable>()->TakeDamage(kill, false);
  float freed = 0;
  // Steps one frame at a time, so `freed` measures the die clip to within a frame; the 2 s cap
  // ends the loop if the tentacle stays listed.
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
    // Without this the second hand would find the first one's twelve bullets among its own and
    // fail the count.
    for (engine::GameObject* bullet : Active(boss.bltIdAttack12)) bullet->SetActive(false);
    boss.animEvents->onHandAttack1Event(hand.left);
    const std::vector<int> angles = AnglesOf(boss.bltIdAttack12);
    ASSERT_EQ(angles.size(), 12u);
    for (int angle : angles) {
      // The difference is wrapped too, because a fan may cross 180: with base 150 a bullet at 190
      // reads as -170, and -170 - 150 = -320 wraps to 40.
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
  // In the first case one step is 9 / 9 = 1 unit down, so bullet 4 stands at y -4. In the second,
  // root and end coincide and the line has no length.
  const Case cases[] = {{{0, 0, 5}, {0, -9, 5}, {0, -4, 5}}, {{1, 2, 5}, {1, 2, 5}, {1, 2, 5}}};
  for (const Case& c : cases) {
    EXPECT_EQ(Boss11_Director::RootLaserPoint(c.root, c.end, 0), c.root);
    EXPECT_LT(Vector3::Distance(Boss11_Director::RootLaserPoint(c.root, c.end, 4), c.fourth), 1e-4f);
    EXPECT_LT(Vector3::Distance(Boss11_Director::RootLaserPoint(c.root, c.end, 9), c.end), 1e-4f);
  }
}

TEST_F(Boss11Test, TheBodysPatternsFireTheirAnglesSpeedsAndRhythms) {
  // The spray below must reach exactly -45 and 44, which random draws alone don't guarantee; a
  // fixed seed makes the outcome repeat.
  engine::Random::Global().Seed(11);
  Boss11_Director& boss = Bring<Boss11_Director>(11);
  Seconds(0.1f);
  // Only what the test starts fires: the clips' own pattern events lead nowhere.
  Boss11_AnimationEvents& events = *boss.animEvents;
  for (auto* event : {&events.onCallAttack3Event, &events.onAttack4StartEvent, &events.onAttack4EndedEvent,
                      &events.onAttack41StartEvent, &events.onAttack41EndedEvent, &events.onAttack78StartEvent,
                      &events.onAttack78EndedEvent, &events.onCallAttack5Event})
    *event = nullptr;
  const float muzzle = boss.attack5Point->eulerAngles().z - 90;

  boss.OnCallAttack5Event();
  ASSERT_EQ(Flying(boss.bltIdAttack5).size(), 1u);
  EXPECT_FLOAT_EQ(Flying(boss.bltIdAttack5).front().startAngle, muzzle);
  EXPECT_EQ(Flying(boss.bltIdAttack5).front().startSpeed, 10);
  // Attack5 and Attack3 share the default id 80135, so this bullet would otherwise be counted with
  // the hand points' volley.
  for (engine::GameObject* bullet : Active(boss.bltIdAttack5)) bullet->SetActive(false);

  // The hand points: one straight down from each, twice 0.04 s apart.
  boss.OnCallAttack3Event();
  const std::size_t points = boss.allHandPoints.size();
  ASSERT_EQ(Flying(boss.bltIdAttack3).size(), points);
  for (const BulletInfo& shot : Flying(boss.bltIdAttack3)) {
    EXPECT_EQ(shot.startAngle, 180);
    EXPECT_EQ(shot.startSpeed, 10);
  }
  // The first volley is already in flight, so this counts the second alone; a third within 0.3 s
  // would double it.
  EXPECT_EQ(FiredDuring(boss.bltIdAttack3, 0.3f), static_cast<int>(points));

  // The spray: three every 0.25 s, whole degrees from 45 off to one side to 44 to the other,
  // of either kind.
  boss.bltIdAttack41 = {boss.bltIdAttack41[0], boss.bltIdAttack41[0]};
  // The offsets are taken against the muzzle angle read once above, so the point must keep its
  // rotation for the whole 20 s.
  boss.attack5Point->SetParent(nullptr, true);  // held still while the body's clips play
  boss.StartAttack41();
  std::vector<float> offsets;
  std::vector<engine::GameObject*> before = Active(boss.bltIdAttack41[0]);
  for (int frame = 0; frame < 20 * 60; ++frame) {
    // Comparing with the previous frame's bullets lets a pooled bullet that left and came back
    // later count as a new shot.
    std::vector<engine::GameObject*> now = Active(boss.bltIdAttack41[0]);
    for (engine::GameObject* bullet : now)
      if (std::find(before.begin(), before.end(), bullet) == before.end()) {
        const BulletInfo& shot = bullet->GetComponent<Bullet_Object>()->bulletInfo;
        offsets.push_back(shot.startAngle - muzzle);
        EXPECT_TRUE(shot.startSpeed == 6 || shot.startSpeed == 7) << shot.startSpeed;
      }
    before = std::move(now);
    Seconds(1.f / 60);
  }
  boss.StopAttack41();
  // 20 s hold 80 volleys of three, which is 240 bullets; the margin of 12 allows for four volleys.
  EXPECT_NEAR(static_cast<float>(offsets.size()), 240, 12);
  for (float off : offsets) {
    EXPECT_EQ(off, std::round(off));
    EXPECT_TRUE(off >= -45 && off <= 44) << off;
  }
  EXPECT_EQ(*std::min_element(offsets.begin(), offsets.end()), -45);
  EXPECT_EQ(*std::max_element(offsets.begin(), offsets.end()), 44);

  // The inward stream: one every 0.3 s from below the field, taken back at the muzzle.
  boss.StartAttack4();
  const std::vector<engine::GameObject*> streamed = Active(boss.bltIdAttack4[0]), other = Active(boss.bltIdAttack4[1]);
  ASSERT_EQ(streamed.size() + other.size(), 1u);
  const engine::GameObject* first = streamed.empty() ? other.front() : streamed.front();
  const Vector3 from = first->transform().position();
  EXPECT_LE(std::abs(from.x), 8);
  EXPECT_TRUE(from.y >= -12 && from.y <= -10) << from.y;
  // Shots at 0, 0.3, 0.6 and 0.9 s make four by 0.95 s, with none of them taken back yet.
  Seconds(0.95f);
  EXPECT_EQ(Active(boss.bltIdAttack4[0]).size() + Active(boss.bltIdAttack4[1]).size(), 4u);
  boss.StopAttack4();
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
  // Either one strike at the ship's x of 1.5, or a pair 2 units to each side: 1.5 - 2 = -0.5 and
  // 1.5 + 2 = 3.5.
  EXPECT_TRUE(xs == std::set<float>{1.5f} || xs == (std::set<float>{-0.5f, 3.5f})) << *xs.begin();
  Seconds(1.5f);
  EXPECT_TRUE(Active(Boss11_Director::kStrikingTentacleId).empty());  // gone after its strike
}

TEST_F(Boss11Test, TheLastPartDeathPlaysDieEndAndDefeatsTheBoss3sLater) {
  Boss11_Director& boss = Bring<Boss11_Director>(11);
  for (int part = 0; part < 3; ++part) ASSERT_TRUE(BreakPart()) << part;
  Seconds(0.1f);
  EXPECT_EQ(states.back(), "DieEnd");
  // Counted after the part deaths, so the one extra event expected below belongs to the boss's
  // defeat.
  const int deaths = Heard(EventID::OnEnemyDie);
  // This stops 2.9 s after the part broke, short of the 3 s delay; the next step brings it to 3.1
  // s.
  Seconds(2.8f);
  EXPECT_FALSE(boss.defeated());
  Seconds(0.2f);
  EXPECT_TRUE(boss.defeated());
  EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1);
  EXPECT_TRUE(boss.gameObject().activeSelf());
}

}  // namespace
