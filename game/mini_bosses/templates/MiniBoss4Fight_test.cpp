/*
 * Plays mini-boss 4: its cycle of animation states, its three flying tails and its end. BringOut()
 * runs the warning and sets `director`, after which EachFrame() notes each change of state. The
 * tail tests call OnStartTails() and OnEndTails() directly rather than wait for an attack to do
 * so.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/mini_bosses/mb4/MB4_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector3;

class MiniBoss4Fight : public mini_boss_testing::Fight {
 protected:
  void EachFrame() override {
    // Frames that run before Bring() has returned find no director yet.
    if (!director) return;
    const std::string state = director->anim->GetCurrentAnimatorStateInfo(0).name;
    // Only a change of name is noted, so a state that starts itself over counts once.
    if (states.empty() || states.back() != state) states.push_back(state);
  }
  MB4_Director& BringOut() {
    director = &Bring<MB4_Director>(4, {0, 5});
    Seconds(3.6f);  // the warning
    return *director;
  }
  Vector3 Anchor(int tail) const {
    // Follows crtIndex, the anchor group now in use, so the result can change when the director
    // picks another group.
    return director->parentPoints->GetChild(director->crtIndex)->GetChild(tail)->position();
  }
  Vector3 TailAt(int tail) const { return director->allTails[static_cast<std::size_t>(tail)]->transform().position(); }
  engine::GameObject& TailPart(int tail) const {
    // Child 0 is the tail's look and child 1 its breakable part, in the order the template adds
    // them.
    return director->allTails[static_cast<std::size_t>(tail)]->transform().GetChild(1)->gameObject();
  }

  MB4_Director* director = nullptr;
  std::vector<std::string> states;  // entered, in order
};

TEST_F(MiniBoss4Fight, ItsTurnComesOutAfterTheWarningAndTheIdleAttacksAlternate) {
  MB4_Director& boss = BringOut();
  for (const auto& part : boss.allGunCanHitTurn1) EXPECT_TRUE(part->activeSelf());
  for (const auto& gun : boss.allGunHideTurn1) EXPECT_TRUE(gun->activeSelf());
  EXPECT_EQ(boss.countGunCanHit, 3);
  // The state still playing is noted again on the next frame, which is why the cycle below opens
  // with "Appear".
  states.clear();
  Seconds(24);
  const std::vector<std::string> cycle{"Appear",      "Attack1", "IdleAttack1", "Attack1",
                                       "IdleAttack2", "Attack1", "IdleAttack1"};
  ASSERT_GE(states.size(), cycle.size());
  EXPECT_EQ(std::vector<std::string>(states.begin(), states.begin() + 7), cycle);
}

TEST_F(MiniBoss4Fight, TailsShootOutOneAfterAnotherAndComeBackAsTheirPartsDie) {
  MB4_Director& boss = BringOut();
  boss.OnStartTails();
  Seconds(1.6f);
  EXPECT_TRUE(TailPart(0).activeSelf());
  EXPECT_FALSE(TailPart(1).activeSelf()) << "1.5 s apart";
  Seconds(2.1f);  // tail 0 has flown its 20 units (2 s at 10)
  EXPECT_NEAR(Vector3::Distance(TailAt(0), Anchor(0)), 20, 0.2f);
  // Gives the third tail time to go out, as the loop below breaks all three parts.
  Seconds(3);
  states.clear();
  for (int tail = 0; tail < 3; ++tail) {
    Break(TailPart(tail));
    EXPECT_EQ(boss.countTailDie, tail + 1);
  }
  // 20 units at 30 a second take about 0.67 s, so after 1 s each tail must be exactly on its
  // anchor.
  Seconds(1);  // 30 units a second home
  for (int tail = 0; tail < 3; ++tail) EXPECT_EQ(TailAt(tail), Anchor(tail)) << tail;
  EXPECT_EQ(states.front(), "DrawBack");
}

TEST_F(MiniBoss4Fight, TheAttacksEndDrawsEveryTailBackAndTheLastGunPartEndsTheFight) {
  MB4_Director& boss = BringOut();
  boss.OnStartTails();
  Seconds(3.5f);  // two tails out, the third not sent yet
  boss.OnEndTails();
  Seconds(1);
  // Tail 2 never left, yet it too must sit on its anchor with its part off.
  for (int tail = 0; tail < 3; ++tail) {
    EXPECT_EQ(TailAt(tail), Anchor(tail)) << tail;
    EXPECT_FALSE(TailPart(tail).activeSelf()) << tail;
  }

  boss.OnStartTails();
  Seconds(2);
  // 2 s after the start tail 0 is still in flight, so an unchanged position later proves that it
  // was stopped.
  const Vector3 stopped = TailAt(0);
  // Breaking the gun parts alone ends the fight; the tail parts need not die.
  for (const auto& part : boss.allGunCanHitTurn1) Break(*part);
  const std::size_t before = heard.size();
  for (const auto& gun : boss.allGunHideTurn1) EXPECT_FALSE(gun->activeSelf());
  Seconds(1);
  EXPECT_EQ(TailAt(0), stopped) << "the tails stop where they are";
  EXPECT_FALSE(boss.anim->enabled()) << "the body freezes";
  Seconds(1.2f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
}

}  // namespace
