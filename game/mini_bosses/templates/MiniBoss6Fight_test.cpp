/*
 * Plays mini-boss 6 in a simulated fight and checks how its phases follow each other. BringOut
 * brings the boss in and keeps its director; from then on EachFrame watches the director's
 * children while the boss is active. The tests move time on with Seconds or Within and destroy
 * parts with Break. One test puts the slot choice through a table, the other two follow the black
 * hole's death and the boss's own death.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/mini_bosses/mb6/MB6_ChildDirector.h"
#include "game/mini_bosses/mb6/MB6_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector3;

class MiniBoss6Fight : public mini_boss_testing::Fight {
 protected:
  MB6_Director& BringOut() {
    director = &Bring<MB6_Director>(6, {0, 8});
    return *director;
  }
  bool GunsOn() const {
    for (const auto& gun : director->allClass1Guns)
      if (!gun->enabled()) return false;
    return true;
  }
  // Frames before BringOut has set the director are passed over. A child with no parent has left
  // its ring point, and the set counts it once however many frames it stays away.
  void EachFrame() override {
    if (!director || !boss->activeSelf()) return;
    for (const auto& child : director->allChildDirector)
      if (child && child->transform().parent() == nullptr) dashed.insert(child.get());
  }

  MB6_Director* director = nullptr;
  std::set<const MB6_ChildDirector*> dashed;  // phase-2 children seen off their points
};

TEST_F(MiniBoss6Fight, ASlotSendsTheOnlyLowChildOrOneNeitherSlotHoldsAndWaitsWhenAllAreHeld) {
  MB6_Director& boss = BringOut();
  // Each row gives what the two slots hold (-1 for nothing) and the candidates. With {1, 4} held
  // and {1, 3, 4} low, only 3 is free, so 3 is the one right answer.
  struct Case {
    std::vector<int> held, low;
    std::set<int> allowed;  // empty: the slot waits
  } cases[] = {
      {{-1, -1}, {2}, {2}},     {{2, -1}, {2}, {2}},  // the only low one, held or not
      {{1, 4}, {1, 3, 4}, {3}}, {{-1, 4}, {3, 4, 5}, {3, 5}},
      {{3, 4}, {3, 4}, {}},  // every low point held: no endless draw
  };
  for (const Case& c : cases) {
    boss.listIndexOld = c.held;
    // Where two answers are allowed, one draw could be right by luck; twenty give a wrong one the
    // chance to show.
    for (int draw = 0; draw < 20; ++draw) {
      const int choice = boss.Choose(c.low);
      if (c.allowed.empty()) {
        EXPECT_EQ(choice, -1);
      } else {
        EXPECT_TRUE(c.allowed.count(choice)) << choice;
      }
    }
  }
}

TEST_F(MiniBoss6Fight, TheBlackHoleGrowsBeforeItCanBeHitAndItsDeathOpensTheBodyAndTheChildren) {
  MB6_Director& boss = BringOut();
  Seconds(3.4f);
  EXPECT_EQ(boss.parentAlls->transform().parent(), nullptr) << "set apart at its appearance";
  EXPECT_EQ(boss.parentAlls->transform().position(), (Vector3{0, 0, 5}));
  ASSERT_TRUE(Within(10, [&] { return boss.laserBuff.front()->line->gameObject().activeSelf(); }));
  // Checked as the first beam comes on, while the hole is still growing from the 0.2 scale it is
  // built with.
  EXPECT_LT(boss.blackHole->transform().localScale().x, 1);
  EXPECT_FALSE(boss.blackHoldCol->enabled()) << "only once grown";
  ASSERT_TRUE(Within(2, [&] { return boss.blackHoldCol->enabled(); }));
  EXPECT_EQ(boss.blackHole->transform().localScale().x, 1);
  ASSERT_TRUE(Within(2, [&] { return GunsOn(); })) << "once the attackers are at their stations";
  EXPECT_FALSE(boss.mainCol->enabled());
  Seconds(3);
  EXPECT_FALSE(boss.mainCol->enabled()) << "the body waits for the black hole";

  Break(*boss.blackHoldObject);
  EXPECT_FALSE(GunsOn());
  for (const auto& buff : boss.laserBuff) EXPECT_FALSE(buff->line->gameObject().activeSelf());
  for (const auto& child : boss.allChildAttackPlayer) EXPECT_FALSE(child->gameObject().activeSelf());
  EXPECT_TRUE(boss.mainCol->enabled());
  EXPECT_TRUE(boss.gunSine->activeSelf());
  EXPECT_TRUE(boss.parentChildDfPoints->activeSelf());
  Seconds(13);
  // Each slot sends one every 4 s, 0.75 s apart: six sends, never both on one child at once.
  EXPECT_GE(dashed.size(), 3u);
  EXPECT_NE(boss.listIndexOld[0], boss.listIndexOld[1]);
}

TEST_F(MiniBoss6Fight, ItsDeathInPhaseOneSwitchesThePhaseTwoPointsOffAndItGoesBackToThePool) {
  MB6_Director& fight = BringOut();
  Seconds(6);
  const auto ring = fight.parentChildDfPoints;
  Break(*boss);
  // The ring is built switched off, so activeSelf is read on each point: it shows the point's own
  // flag and would reveal one left on under an inactive ring.
  for (int i = 0; i < ring->transform().childCount(); ++i)
    EXPECT_FALSE(ring->transform().GetChild(i)->gameObject().activeSelf()) << i;
  for (const auto& child : fight.allChildAttackPlayer) EXPECT_FALSE(child->gameObject().activeSelf());
  EXPECT_FALSE(fight.mainCol->enabled());
  // Comparing whole vectors pins the order too: the item burst comes before the defeat.
  EXPECT_EQ(HeardSince(0), (std::vector<EventID>{EventID::BusrtItems, EventID::OnEnemyDie}));
  EXPECT_FALSE(boss->activeSelf());
}

}  // namespace
