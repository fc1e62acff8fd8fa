/*
 * Checks arming, departure and timer restart by stepping a headless engine at 60 frames per
 * second. The fixture wires everything while the object is inactive and then activates it, so
 * OnEnable runs with its references set. The tests call OnMoveEnded by hand, as no entry movement
 * is attached.
 */
#include "game/enemies/behaviours/Enemy_Helicopter.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using engine::GameObject;

// A helicopter at (x, 3) that leaves one second after it appears; its turret and gun are
// plain components, so their switches show.
struct Helicopter {
  engine::testing::HeadlessEngine headless;
  GameObject& object = GameObject::Create("Helicopter");
  Enemy_LookAtPlayer* aim = nullptr;
  Gun_Attack* gun = nullptr;
  Enemy_Helicopter* copter = nullptr;

  explicit Helicopter(float x) {
    GameObject::Create("GP_Datas").AddComponent<GP_Datas>();
    object.SetActive(false);
    object.transform().SetPosition({x, 3, 0});
    GameObject& turret = GameObject::Create("Turret", &object.transform());
    aim = &turret.AddComponent<Enemy_LookAtPlayer>();
    aim->parentRotate = turret.transform();
    gun = &turret.AddComponent<Gun_Attack>();
    copter = &object.AddComponent<Enemy_Helicopter>();
    copter->rotateScript = *aim;
    copter->attackScript = *gun;
    copter->destroyScript = object.AddComponent<Enemy_Destroy>();
    copter->timeLeave = 1;
    object.SetActive(true);
  }
  // False means at least one switch is off, not both. After the departure the tests therefore look
  // at the gun alone, which Leave disables directly.
  bool Armed() const { return aim->enabled() && gun->enabled(); }
  void Seconds(float s) { headless.Frames(static_cast<int>(s * 60.f + 0.5f)); }
};

TEST(EnemyHelicopterTest, ItArmsWhenItsEntryEndsThenDisarmsAndFliesOffToTheNearerSide) {
  struct Case {
    float x;
    float exitX;
  } const cases[] = {{1.5f, 10}, {0, -10}, {-2, -10}};
  for (const Case& c : cases) {
    Helicopter h(c.x);
    EXPECT_FALSE(h.Armed()) << c.x << ": unarmed while it flies in";
    h.Seconds(0.5f);
    h.copter->OnMoveEnded();
    EXPECT_TRUE(h.Armed()) << c.x;
    // 0.5 + 0.6 = 1.1 s, just past the timeLeave of 1.
    h.Seconds(0.6f);
    EXPECT_TRUE(h.copter->leave) << c.x;
    EXPECT_FALSE(h.gun->enabled()) << c.x;
    // 1 unit a second, 0.25 more every frame: ten units in well under two seconds.
    float lastX = h.object.transform().position().x;
    // The longest trip, 10 units, takes about 66 frames; the cap of 240 keeps a helicopter that
    // never leaves from hanging the test.
    for (int frame = 0; frame < 240 && h.object.activeSelf(); ++frame) {
      lastX = h.object.transform().position().x;
      h.headless.Frames(1);
    }
    EXPECT_FALSE(h.object.activeSelf()) << c.x << ": it ends where it leaves";
    // lastX is read before each frame, so it may lag by one step; the last step of a 10-unit trip
    // is about 0.3 units, inside the margin.
    EXPECT_NEAR(lastX, c.exitX, 0.5f) << c.x;
    EXPECT_FLOAT_EQ(h.object.transform().position().y, 3) << c.x;
  }
}

TEST(EnemyHelicopterTest, AnEntryThatEndsAfterTheDepartureDoesNotArmItAgain) {
  Helicopter h(2);
  h.Seconds(1.1f);
  ASSERT_TRUE(h.copter->leave);
  // Leave has already run, so this late event meets a set flag and must change nothing.
  h.copter->OnMoveEnded();
  EXPECT_FALSE(h.gun->enabled());
}

TEST(EnemyHelicopterTest, DisabledBeforeItsTimeItNeverLeavesAndAComebackStartsTheTimerOver) {
  Helicopter h(2);
  h.Seconds(0.5f);
  h.object.SetActive(false);
  // 0.5 + 2 s is well past timeLeave, so a timer that survived the switch-off would have set leave
  // by now.
  h.Seconds(2);
  EXPECT_FALSE(h.copter->leave);
  h.object.SetActive(true);
  // With the 0.5 s before, this makes 1.3 s of active time, so a timer that merely resumed would
  // have fired. The restarted one fires only after the further 0.3 s, at 1.1 s.
  h.Seconds(0.8f);
  EXPECT_FALSE(h.copter->leave) << "1 s from the comeback, not from the first appearance";
  h.Seconds(0.3f);
  EXPECT_TRUE(h.copter->leave);
}

}  // namespace
