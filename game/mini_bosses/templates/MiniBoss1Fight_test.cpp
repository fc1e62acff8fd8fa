#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/physics/Collider2D.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::GameObject;
using Parts = std::vector<engine::Ref<GameObject>>;

// Mini-boss 1 at the top of the field, with the states its body enters noted.
class MiniBoss1Fight : public mini_boss_testing::Fight {
 protected:
  MiniBoss1Fight() : director(&Bring<MiniBoss1_Director>(1, {0, 6})) {}

  void EachFrame() override {
    const engine::anim::AnimatorStateInfo info = director->bossAnimator->GetCurrentAnimatorStateInfo(0);
    // A state entered anew counts again, also when it starts itself over.
    if (!info.name.empty() && (states.empty() || states.back() != info.name || info.normalizedTime < lastTime_))
      states.push_back(info.name);
    lastTime_ = info.normalizedTime;
  }
  static GameObject& HitBox(GameObject& part) { return part.transform().GetChild(0)->gameObject(); }
  static bool Hittable(const Parts& parts) {
    for (const auto& part : parts)
      if (!HitBox(*part).GetComponent<engine::Collider2D>()->enabled()) return false;
    return true;
  }

  MiniBoss1_Director* director;
  std::vector<std::string> states;

 private:
  float lastTime_ = 0;
};

TEST_F(MiniBoss1Fight, TwoTurnsOfGunPartsFromItsWarningToItsDefeat) {
  const Parts& turn1 = director->allGunCanHitTurn1;
  const Parts& turn2 = director->allGunCanHitTurn2;
  // The warning (3.5 s), then "Appear"; the first turn opens 3 s after the boss music.
  Seconds(6.3f);
  EXPECT_FALSE(Hittable(turn1)) << "no part is hittable during the warning and the entrance";
  Seconds(0.4f);
  ASSERT_TRUE(Hittable(turn1));
  EXPECT_FALSE(Hittable(turn2)) << "turn 2's parts wait for their turn";
  EXPECT_NE(std::find(states.begin(), states.end(), "Appear"), states.end());

  // Every turn-1 part but the last makes the body flinch (0.6 s, then its turn-1 loop).
  for (std::size_t i = 0; i + 1 < turn1.size(); ++i) {
    states.clear();
    Break(HitBox(*turn1[i]));
    Seconds(0.7f);
    ASSERT_FALSE(states.empty()) << i;
    EXPECT_EQ(states.front(), "Attack1.2") << i;
    EXPECT_EQ(director->countGunCanHit, static_cast<int>(turn1.size() - 1 - i));
  }
  states.clear();
  Break(HitBox(*turn1.back()));
  Seconds(0.1f);
  EXPECT_EQ(states, std::vector<std::string>{"Attack2"}) << "the last part opens turn 2";
  EXPECT_TRUE(Hittable(turn2));
  for (const auto& laser : director->laserGuns) EXPECT_FALSE(laser->activeSelf()) << "no lasers in turn 2";

  // The chain: after "Attack2" only the four follow-ups, each once its clip has ended.
  Seconds(8);
  ASSERT_GE(states.size(), 4u) << ::testing::PrintToString(states);
  for (std::size_t i = 1; i < states.size(); ++i) EXPECT_NE(states[i], "Attack2") << i;

  for (const auto& part : turn2) Break(HitBox(*part));
  const std::size_t partEvents = heard.size();  // each part's own kill and drops
  const GameObject* body = &director->bossAnimator->gameObject();
  Seconds(2.1f);
  EXPECT_TRUE(body->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(body->activeSelf()) << "the body vanishes 2.15 s after the last part";
  Seconds(0.9f);
  EXPECT_EQ(heard.size(), partEvents) << "the defeat waits 1 s more";
  EXPECT_TRUE(boss->activeSelf());
  Seconds(0.1f);
  EXPECT_EQ(HeardSince(partEvents), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}))
      << "the defeat, then the drops";
  EXPECT_FALSE(boss->activeSelf()) << "back in the pool";
}

}  // namespace
