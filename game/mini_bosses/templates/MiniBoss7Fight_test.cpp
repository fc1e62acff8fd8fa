/*
 * Follows mini-boss 7 from its entry to its defeat by watching its animator. EachFrame turns the
 * animator's current state into a list of clips entered, each with whether the gun bank was out at
 * that moment. One test compares that list with the expected attack order, the other breaks the
 * core part and times the defeat.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/mini_bosses/mb7/MB7_Director.h"
#include "game/mini_bosses/templates/MiniBossFight_test.h"

namespace {

using engine::Vector3;

class MiniBoss7Fight : public mini_boss_testing::Fight {
 protected:
  void EachFrame() override {
    if (!director || !boss->activeSelf()) return;
    const std::string state = director->animatorParent->GetCurrentAnimatorStateInfo(0).name;
    const float time = director->animatorParent->GetCurrentAnimatorStateInfo(0).normalizedTime;
    // A clip entered anew: another state, or the same one started over.
    if (state != "Idle" && (state != last || time < lastTime)) states.push_back({state, BankOut()});
    // Kept up to date in Idle as well, so Attack1, Idle, Attack1 counts as two entries. A restart
    // without Idle shows by its time: 0.9 followed by 0.05 in the same state is a new entry.
    last = state;
    lastTime = time;
  }
  // One gun that is off is enough for false, so a half-switched bank does not count as out.
  bool BankOut() const {
    for (const auto& gun : director->allGunAttacks1)
      if (!gun->activeSelf()) return false;
    return true;
  }
  struct Entered {
    std::string name;
    bool bank;  // the gun bank was out as it began
  };

  MB7_Director* director = nullptr;
  std::vector<Entered> states;
  std::string last;
  float lastTime = 0;
};

TEST_F(MiniBoss7Fight, ItEntersItsPathThenPlaysTwoAttack1UnderItsBankForEachAttack2WithoutIt) {
  director = &Bring<MB7_Director>(7, {0, 8});
  Seconds(3.4f);
  EXPECT_FALSE(director->parentHealth->activeSelf()) << "its part comes out with the entry";
  Seconds(0.2f);
  EXPECT_FALSE(director->lookatPlayer->enabled()) << "no aim during the entry";
  Seconds(1.5f);  // "Appear"
  EXPECT_TRUE(director->parentHealth->activeSelf());
  // 2 units a second to the loop's start (-3.5, 5.5), then 1 s before the first "Attack1".
  const float entry = engine::Vector2::Distance({0, 8}, {-3.5f, 5.5f}) / MB7_Director::kEntrySpeed;
  // The distance is the root of 3.5 squared plus 2.5 squared, about 4.3 units, so at 2 units a
  // second the flight takes about 2.15 s.
  Seconds(entry + 0.1f);
  EXPECT_TRUE(director->lookatPlayer->enabled());
  EXPECT_FALSE(BankOut());
  Seconds(1);
  EXPECT_TRUE(BankOut()) << "with the first Attack1";
  Seconds(20);
  const std::vector<std::string> order{"Appear", "Attack1", "Attack1", "Attack2", "Attack1", "Attack1", "Attack2"};
  // The loop below indexes states by the expected order, so a shorter list must end the test here;
  // more clips than expected are fine.
  ASSERT_GE(states.size(), order.size());
  for (std::size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(states[i].name, order[i]) << i;
    // The bank is not compared for "Appear", which belongs to the entry and not to the attack
    // cycle.
    if (i > 0) {
      EXPECT_EQ(states[i].bank, order[i] == "Attack1") << i;
    }
  }
}

TEST_F(MiniBoss7Fight, ThePartsDeathSwitchesTheBankOffStopsItWhereItIsAndDefeatsIt2SecondsLater) {
  director = &Bring<MB7_Director>(7, {0, 8});
  Seconds(12);
  ASSERT_TRUE(BankOut());
  Break(*director->parentHealth);
  EXPECT_FALSE(BankOut());
  // Counted after the break, so that only events from the delayed defeat are compared.
  const std::size_t before = heard.size();
  const Vector3 died = boss->transform().position();
  // The two waits bracket the 2.15 s delay: nothing new at 2.1 s, both events by 2.2 s.
  Seconds(2.1f);
  EXPECT_EQ(boss->transform().position(), died);
  EXPECT_EQ(heard.size(), before) << "2.15 s of explosion first";
  Seconds(0.1f);
  EXPECT_EQ(HeardSince(before), (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems}));
  EXPECT_FALSE(boss->activeSelf());
}

}  // namespace
