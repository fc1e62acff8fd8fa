/*
 * Plays one animation through the handler with different names and tracks, and compares the
 * effect's visibility and the attack call with a table. Each row builds its own headless engine,
 * so nothing carries over to the next row.
 */
#include "game/enemies/boss_weapons/BossSpineEventHandler.h"

#include <gtest/gtest.h>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::GameObject;

TEST(BossSpineEventHandlerTest, TheChargeEventShowsTheEffectAndTheAttackEventHidesItAndAttacks) {
  // "Anim/Test/Ship": "Attack01" raises "Batdautu" at 0.055 s and "Attack3" at 0.155 s.
  struct Case {
    const char* what;
    const char* attackName;
    const char* chargeName;
    int track;
    bool chargeShown;  // the effect was on at some frame
    // A negative time stands for no attack call, and such a row ends before the timing check.
    double attackAt;   // seconds into the move of the single attack call
  } const cases[] = {
      {"charge, then attack", "Attack3", "Batdautu", 0, true, 0.155},
      {"heard on any track", "Attack3", "Batdautu", 2, true, 0.155},
      {"both names the same: only the attack", "Batdautu", "Batdautu", 1, false, 0.055},
      {"an attack without charge-up", "Attack3", "Charge", 1, false, 0.155},
      {"names compare exactly", "attack3", "batdautu", 0, false, -1},
  };
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine headless;
    GameObject& boss = GameObject::Create("Boss");
    auto& skeleton = boss.AddComponent<engine::anim::SkeletonAnimation>();
    ASSERT_TRUE(skeleton.SetSkeletonData("Anim/Test/Ship"));
    GameObject& charge = GameObject::Create("Charge", &boss.transform());
    // Off beforehand, so a showing seen in the loop can only come from the charge event.
    charge.SetActive(false);
    auto& bridge = boss.AddComponent<BossSpineEventHandler>();
    bridge.skeletonAnimation = skeleton;
    bridge.attackEventName = c.attackName;
    bridge.preAttackEffectEventName = c.chargeName;
    bridge.chargeEffect = &charge;
    std::vector<double> attacks;
    bridge.onAttack = [&] { attacks.push_back(headless.world.time().time()); };
    headless.Frames(1);  // the bridge starts listening

    const double start = headless.world.time().time();
    skeleton.state().SetAnimation(c.track, "Attack01", false);
    bool shown = false;
    // At 60 frames a second this is about 0.33 s, well past the later event at 0.155 s.
    for (int i = 0; i < 20; ++i) {
      headless.Frames(1);
      // Gathered frame by frame, because the attack event hides the effect again 0.1 s after the
      // charge event and a look at the end would miss it.
      shown = shown || charge.activeSelf();
    }
    EXPECT_EQ(shown, c.chargeShown) << c.what;
    EXPECT_FALSE(charge.activeSelf()) << c.what;
    if (c.attackAt < 0) {
      EXPECT_TRUE(attacks.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(attacks.size(), 1u) << c.what;
    // An event is noticed only when a frame passes it, hence one frame of tolerance: 0.155 s lies
    // between frame 9 (0.150 s) and frame 10 (0.167 s).
    EXPECT_NEAR(attacks.front() - start, c.attackAt, 1.0 / 60 + 1e-6) << c.what;
  }
}

}  // namespace
