/*
 * Checks the two parts of the director that need no running fight: the choice of the next clip in
 * turn 2, called as a plain static function, and the laser hit, called directly on a boss built in
 * a headless engine.
 */
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using engine::GameObject;

// Each of the five clips is tried on both sides of the limit. The pair 60 and 60.01 from "Attack2"
// pins the comparison as strictly greater: 60 still gives "Attack2.0".
TEST(MiniBoss1DirectorTest, TurnTwosChainLeavesEachPairOfClipsOnlyOnADrawAboveSixty) {
  struct Case {
    const char* current;
    float draw;
    const char* next;
  } const cases[] = {
      {"Attack2", 0, "Attack2.0"},    {"Attack2", 60, "Attack2.0"},    {"Attack2", 60.01f, "Attack2.1"},
      {"Attack2.0", 30, "Attack2.0"}, {"Attack2.0", 100, "Attack2.1"}, {"Attack2.2", 10, "Attack2.0"},
      {"Attack2.2", 90, "Attack2.1"}, {"Attack2.1", 60, "Attack2.3"},  {"Attack2.1", 61, "Attack2.2"},
      {"Attack2.3", 0, "Attack2.3"},  {"Attack2.3", 100, "Attack2.2"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MiniBoss1_Director::NextAttack2(c.current, c.draw), c.next) << c.current << " with " << c.draw;
}

TEST(MiniBoss1DirectorTest, ALaserHitDealsTheDamageScaledWhenTheDirectorWasMadeOnlyToWhatCanBeHurt) {
  engine::testing::HeadlessEngine headless;
  GameObject& boss = GameObject::Create("MiniBoss1");
  // The boss stays inactive while it is built, so that Awake reads the laserDamage of 80 set below
  // and not the default of 50.
  boss.SetActive(false);
  boss.AddComponent<Enemy_Destroy>();
  auto& director = boss.AddComponent<MiniBoss1_Director>();
  director.laserDamage = 80;
  boss.SetActive(true);
  const float scaled = Enemy_Get_Datas::GetDamagePowered(80);
  director.laserDamage = 1;  // later changes do not matter

  GameObject& ship = GameObject::Create("Ship");
  auto& hull = ship.AddComponent<combat_testing::DamageProbe>(1000.f);
  ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
  GameObject& rock = GameObject::Create("Rock");
  for (int step = 0; step < 3; ++step) {
    director.OnLaserImpact(ship.transform());
    director.OnLaserImpact(rock.transform());  // no hit box adapter: nothing
  }
  // Three steps must leave exactly three equal hits, each scaled from 80 and not from the later 1;
  // the rock adds none.
  EXPECT_EQ(hull.hits, std::vector<float>(3, scaled));
}

}  // namespace
