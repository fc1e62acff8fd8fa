/*
 * Checks the order of mini-boss 11's attacks by counting live pool objects by id and by recording
 * the animator's states. OnItsPath runs the entry to its end, so the times in the tests count from
 * the path's start. The burst tests call the director's bullet callback directly, for places on
 * and off the screen.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/mini_bosses/mb11/MB11_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

class MiniBoss11Fight : public mini_boss_testing::Fight {
 protected:
  // Keeps a state once for as long as it lasts, so the list is the order of changes; after a
  // clear, the state in progress is recorded again on the next frame.
  void EachFrame() override {
    if (!director) return;
    const std::string state = director->animatorParent->GetCurrentAnimatorStateInfo(0).name;
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  bool Entered(const std::string& state) const {
    return std::find(states.begin(), states.end(), state) != states.end();
  }
  // Brought out and flown to its path's start.
  MB11_Director& OnItsPath() {
    director = &Bring<MB11_Director>(11, {0, 9});
    // The aim goes off with the warning's end and on again at the path's start.
    for (int frame = 0; frame < 60 * 20 && !director->parentHealth->activeSelf(); ++frame) Seconds(1.f / 60);
    // The part has to be waited for first: until the warning ends the aim is still on, and this
    // loop would stop at once.
    for (int frame = 0; frame < 60 * 20 && !director->lookatPlayer->enabled(); ++frame) Seconds(1.f / 60);
    EXPECT_TRUE(director->lookatPlayer->enabled());
    // Drops the entry's states, so Entered answers for the time on the path.
    states.clear();
    return *director;
  }

  MB11_Director* director = nullptr;
  std::vector<std::string> states;
};

TEST_F(MiniBoss11Fight, TheTwoWeaponPairsTakeTurnsByTimeBetweenTheTransformations) {
  OnItsPath();
  Seconds(1);
  EXPECT_GT(Out(80173), 0) << "auto guns";
  EXPECT_GT(Out(80170), 0) << "wing bombs";
  EXPECT_EQ(Out(80172) + Out(80168), 0) << "no rockets or shells yet";
  Seconds(13.8f);
  EXPECT_FALSE(Entered("Transform1"));
  Seconds(0.4f);  // 15 s
  EXPECT_TRUE(Entered("Transform1"));
  Seconds(3.5f);  // 2.5 s on, the second pair has fired for a second
  EXPECT_GT(Out(80172), 0) << "rockets";
  EXPECT_GT(Out(80168) + Out(80169), 0) << "fragment shells";
  EXPECT_EQ(Out(80173), 0) << "the auto guns stopped at 15 s";
  Seconds(8.4f);  // 27.3 s
  EXPECT_FALSE(Entered("Transform2"));
  Seconds(0.4f);
  EXPECT_TRUE(Entered("Transform2"));
  Seconds(2.2f);  // 29.9 s: the next pass has begun
  EXPECT_GT(Out(80173), 0);
}

struct Burst {
  float x, y;
  int fragments;
};

class MiniBoss11Burst : public MiniBoss11Fight, public ::testing::WithParamInterface<Burst> {};

TEST_P(MiniBoss11Burst, AShellEndingOnScreenBurstsIntoEightFragments45DegreesApart) {
  MB11_Director& boss = OnItsPath();
  boss.StopAllRoutines();  // nothing else fires
  // Shells fired earlier may have left fragments of the same id; they are set aside so that the
  // burst's own are counted.
  const std::vector<engine::GameObject*> flying = Active(80169);
  boss.OnBulletNormalDestroyed(nullptr, {GetParam().x, GetParam().y, 5});
  std::vector<float> angles;
  for (engine::GameObject* fragment : Active(80169)) {
    if (std::find(flying.begin(), flying.end(), fragment) != flying.end()) continue;
    angles.push_back(std::fmod(fragment->transform().eulerAngles().z + 360, 360.f));
    EXPECT_NEAR(fragment->transform().position().x, GetParam().x, 1e-4f);
  }
  ASSERT_EQ(static_cast<int>(angles.size()), GetParam().fragments);
  if (angles.empty()) return;
  std::sort(angles.begin(), angles.end());
  // A burst starting at 48 ends at 48 + 7 * 45 = 363, which the wrap turns into 3, so the lowest
  // angle is then 3 and the gaps stay 45.
  EXPECT_LE(angles.front(), 49.01f);
  for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 45, 0.01f);
}

// x -5.3 still counts as on screen; x 5.4 and y 9.6 are past the edges and give no fragments.
INSTANTIATE_TEST_SUITE_P(Places, MiniBoss11Burst,
                         ::testing::Values(Burst{0, 2, 8}, Burst{-5.3f, -3, 8}, Burst{5.4f, 2, 0}, Burst{0, 9.6f, 0}));

TEST_F(MiniBoss11Fight, ADeathDuringATransformationLeavesNothingFiring) {
  MB11_Director& boss = OnItsPath();
  Seconds(16);  // inside the 2.5 s after "Transform1"
  Break(*boss.parentHealth);
  const std::size_t before = heard.size();
  // The clock runs to 22 s, well past the 17.5 s at which the rockets and shells would have begun.
  Seconds(6);
  EXPECT_EQ(Out(80173) + Out(80172) + Out(80168), 0) << "no new fire";
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
}

}  // namespace
