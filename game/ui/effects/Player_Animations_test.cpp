/*
 * Runs ship changes in a headless engine and checks which ship is shown, what its skeleton plays
 * and where the effect is. Two ships share a holder, and a small scene supplies the pool. Frame
 * counts stand for real time at 60 frames a second and bracket the moments at which the sequence
 * moves on.
 */
#include "game/ui/effects/Player_Animations.h"

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ui/effects/EffectTemplates.h"
#include "game/ui/effects/ShowcaseTesting_test.h"

namespace {

using effects_testing::Playing;
using engine::GameObject;

struct ShipChange : ::testing::Test {
  // Templates and the scene are defined once for the suite; `loaded` loads the scene anew for each
  // test.
  static void SetUpTestSuite() {
    RegisterEffectTemplates();
    engine::SceneManager::Define(0, "Hangar", [] { GameObject::Create("Pool").AddComponent<PoolingManager>(); });
  }
  ShipChange() {
    oldShip.transform().SetLocalPosition({0, 1, 0});
    newShip.transform().SetLocalPosition({0, 2, 0});
    // The incoming ship starts hidden, so a test can see the change activate it.
    newShip.SetActive(false);
    run.Frames(1);
  }

  // Members initialise in the order declared: the engine must come first, then the scene with the
  // pool, then the objects made in it.
  engine::testing::HeadlessEngine run;
  bool loaded = (run.world.scenes().LoadScene(0), true);  // the pool, before the scene's objects
  GameObject& holder = GameObject::Create("Players");
  GameObject& oldShip = GameObject::Create("Player_1", &holder.transform());
  GameObject& newShip = GameObject::Create("Player_2", &holder.transform());
  // The skeletons sit on children of the ship objects.
  engine::anim::SkeletonAnimation& oldModel =
      effects_testing::AddShip(GameObject::Create("Model", &oldShip.transform()));
  engine::anim::SkeletonAnimation& newModel =
      effects_testing::AddShip(GameObject::Create("Model", &newShip.transform()));
  Player_Animations& change = GameObject::Create("Change").AddComponent<Player_Animations>();
};

TEST_F(ShipChange, OutgoingPlaysOutThenIncomingAppearsWithTheEffectInRealTime) {
  // Game time stands still, so the sequence can advance on real time alone.
  run.world.time().SetTimeScale(0);
  change.DoChangePlayer(oldShip.transform(), newShip.transform());
  EXPECT_EQ(Playing(oldModel), "TransformOut");
  // The skeleton is found although its ship is still inactive.
  EXPECT_EQ(change.playerNewAnimation, &newModel);

  run.Frames(29);  // 0.48 s
  EXPECT_FALSE(newShip.activeSelf());
  run.Frames(2);  // 0.52 s
  EXPECT_TRUE(newShip.activeSelf());
  EXPECT_EQ(Playing(newModel), "TransformIn");
  ASSERT_NE(change.fxChangePlayer, nullptr);
  // Kept as a reference because the field is cleared when the effect goes back, and the checks
  // below still need the object.
  GameObject& fx = *change.fxChangePlayer;
  EXPECT_TRUE(fx.activeSelf());
  EXPECT_EQ(fx.transform().parent(), &holder.transform());
  EXPECT_EQ(fx.transform().localPosition(), newShip.transform().localPosition());
  EXPECT_NE(fx.GetComponent<engine::ParticleSystem>(), nullptr);

  // 43 frames in all, just past the 0.5 + 0.2 s at which the outgoing ship goes.
  run.Frames(12);  // 0.72 s
  EXPECT_FALSE(oldShip.activeSelf());
  EXPECT_TRUE(fx.activeSelf());
  // 55 frames in all, just past the 0.9 s at which the effect is returned.
  run.Frames(12);  // 0.92 s
  EXPECT_FALSE(fx.activeSelf());
  EXPECT_EQ(fx.transform().parent(), &PoolingManager::instance->transform()) << "back in the pool";
}

TEST_F(ShipChange, ANewChangeReplacesTheRunningOne) {
  GameObject& third = GameObject::Create("Player_3", &holder.transform());
  engine::anim::SkeletonAnimation& thirdModel =
      effects_testing::AddShip(GameObject::Create("Model", &third.transform()));
  third.SetActive(false);
  change.DoChangePlayer(oldShip.transform(), newShip.transform());
  // 0.17 s is inside the first 0.5 s wait, so the first change has not shown its ship yet.
  run.Frames(10);
  change.DoChangePlayer(oldShip.transform(), third.transform());
  // Long enough for the first change to have shown newShip too, had it gone on.
  run.Frames(60);
  EXPECT_FALSE(newShip.activeSelf());
  EXPECT_TRUE(third.activeSelf());
  EXPECT_EQ(Playing(thirdModel), "TransformIn");
}

}  // namespace
