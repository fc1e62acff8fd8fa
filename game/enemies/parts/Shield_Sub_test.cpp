/*
 * Checks which conditions leave a shield's hit box on, and how hits in quick succession affect its
 * effect. The abilities are static data shared by every shield, so they are set for each table row
 * and cleared after each test. Both tests rely on enabling the object only after its parts are in
 * place, because OnEnable reads the box and hides the effect.
 */
#include "game/enemies/parts/Shield_Sub.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Damager.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

class ShieldTest : public ::testing::Test {
 protected:
  ~ShieldTest() override { GP_Datas::allAbilities().clear(); }
  engine::testing::HeadlessEngine run;
};

TEST_F(ShieldTest, Ability15KeepsEveryShieldsHitBoxOff) {
  struct Case {
    const char* what;
    bool ability15, enabledInTemplate, switchedOn;
    bool boxOnWhenEnabled, boxOnAfterSwitch;
  } const cases[] = {
      {"a shield", false, true, true, true, true},
      {"switched off by its animation", false, true, false, true, false},
      {"off in its template until switched on", false, false, true, false, true},
      {"ability 15", true, true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GP_Datas::allAbilities() = c.ability15 ? std::vector<int>{15} : std::vector<int>{};
    auto& object = engine::GameObject::Create("Shield");
    // Kept inactive until the box has its template state, which OnEnable stores and combines with
    // the ability.
    object.SetActive(false);
    auto& box = object.AddComponent<engine::BoxCollider2D>();
    box.SetEnabled(c.enabledInTemplate);
    auto& shield = object.AddComponent<Shield_Sub>();
    auto& events = engine::GameObject::Create("Boss").AddComponent<Shield_Events>();
    // shield2 stays unset, so ShieldsOn and ShieldsOff also pass through the branch that skips an
    // empty reference.
    events.shield1 = shield;
    object.SetActive(true);
    EXPECT_EQ(box.enabled(), c.boxOnWhenEnabled);
    if (c.switchedOn) events.ShieldsOn();
    else events.ShieldsOff();
    EXPECT_EQ(box.enabled(), c.boxOnAfterSwitch);
  }
}

TEST_F(ShieldTest, AHitShowsTheEffectForASecondAtMostOnceASecond) {
  auto& object = engine::GameObject::Create("Shield");
  auto& effect = engine::GameObject::Create("Hit", &object.transform());
  auto& shield = object.AddComponent<Shield_Sub>();
  shield.objHit = effect;
  // Turning the object off and on runs OnEnable with objHit set, which hides the effect that was
  // created active.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_FALSE(effect.activeSelf());
  Damager shot(100);
  shield.TakeDamage(shot, false);
  EXPECT_TRUE(effect.activeSelf());
  EXPECT_EQ(shield.GetCurrentHealth(), 0) << "a shield takes no damage";
  run.Frames(30);
  shield.TakeDamage(shot, false);  // within the second: changes nothing
  // That makes 62 frames since the first hit but only 32 since the second; had the second
  // restarted the timer, the effect would still show.
  run.Frames(32);
  EXPECT_FALSE(effect.activeSelf()) << "hidden one second after the first hit";
  shield.TakeDamage(shot, false);
  EXPECT_TRUE(effect.activeSelf());
}

}  // namespace
