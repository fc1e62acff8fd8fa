/*
 * Plays out the jellyfish's death blast and its chase in a headless engine. Each test creates the
 * run data, a ship with a recording hull and a jellyfish, and points the run data's player at the
 * ship. It then steps frames and reads the hits that the recording targets collected. The
 * jellyfish is set up while inactive, so whatever runs on activation finds its fields already
 * filled in.
 */
#include "game/enemies/hazards/Jellyfish.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/enemies/destroy/Enemy_DestroyDelayed.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using combat_testing::RecordingTarget;
using engine::GameObject;

TEST(JellyfishTest, ItsBlastHurtsTheShipOnlyWhenItDiesCloseAndItsDeathWaitsForTheBlast) {
  struct Case {
    const char* what;
    float shipDistance;
    bool hurts;
  };
  for (const Case& c : {Case{"next to the ship", 2, true}, Case{"far away", 8, false}}) {
    engine::testing::HeadlessEngine headless;
    auto& datas = GameObject::Create("GP_Datas").AddComponent<GP_Datas>();
    GameObject& ship = GameObject::Create("Ship");
    // The jellyfish stays at its default position, so shipDistance is the whole gap between them:
    // 2 units or 8.
    ship.transform().SetPosition({0, -c.shipDistance, 0});
    auto& hull = ship.AddComponent<RecordingTarget>(1e6f);
    ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
    datas.player = ship.transform();

    GameObject& jelly = GameObject::Create("Jellyfish");
    jelly.SetActive(false);
    auto& end = jelly.AddComponent<Enemy_DestroyDelayed>();
    auto& fish = jelly.AddComponent<Jellyfish>();
    fish.parentMove = jelly.transform();
    fish.delayDestroy = end;
    fish.destroyScript = end;
    jelly.SetActive(true);
    fish.isChecking = false;  // shot where it is, before it could chase

    end.Destroy(DestroyType::WhenDie);  // its death begins: the "Die" animation plays
    headless.Frames(5);
    EXPECT_TRUE(jelly.activeSelf()) << c.what << ": the death waits for the animation's end";
    // The test plays the animation's part by calling the end event by hand. Until this call the
    // object has to stay active, and within two frames after it the object has to be inactive.
    fish.OnDestroyed();  // the animation's end event
    headless.Frames(2);
    EXPECT_FALSE(jelly.activeSelf()) << c.what;
    // Comparing the whole list checks the count as well as the amount: a second hit from the same
    // blast would fail too.
    EXPECT_EQ(hull.hits, c.hurts ? std::vector<float>{Enemy_Get_Datas::GetDamagePowered(500)} : std::vector<float>{})
        << c.what;
  }
}

TEST(JellyfishTest, ItChasesFasterEveryFrameAndKillsItselfInTheFirstFrameThatStartsCloseToTheShip) {
  engine::testing::HeadlessEngine headless;
  auto& datas = GameObject::Create("GP_Datas").AddComponent<GP_Datas>();
  GameObject& ship = GameObject::Create("Ship");
  // At the enemies' depth: the chase heads for the ship in depth too, so a ship nearer the
  // camera would slow its last stretch.
  ship.transform().SetPosition({0, 0, GameLayer::layerEnemy});
  auto& hull = ship.AddComponent<RecordingTarget>(1e6f);
  ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
  datas.player = ship.transform();
  GameObject& jelly = GameObject::Create("Jellyfish");
  jelly.SetActive(false);
  jelly.transform().SetPosition({0, 5, GameLayer::layerEnemy});
  // The jellyfish's own hits are recorded, so the loop below can see in which frame it kills
  // itself.
  auto& body = jelly.AddComponent<RecordingTarget>(100);
  auto& fish = jelly.AddComponent<Jellyfish>();
  fish.parentMove = jelly.transform();
  jelly.SetActive(true);

  // 12 units a second, 0.05 more every frame: 4.5 units in about 23 frames.
  const auto distance = [&] { return jelly.transform().position().y; };
  // -1 means no kill yet. The loop stops at the first recorded hit, or gives up after 60 frames.
  int killedInFrame = -1;
  float startedAt = 0, before = 0;
  for (int frame = 1; frame <= 60 && killedInFrame < 0; ++frame) {
    // When the loop stops, startedAt is the height at the start of the kill frame and before is
    // the height one frame earlier.
    before = startedAt;
    startedAt = distance();
    headless.Frames(1);
    if (!body.hits.empty()) killedInFrame = frame;
  }
  ASSERT_GT(killedInFrame, 0) << "it never reached the ship";
  // 0.4 seconds is 24 frames at 60 a second, and the tolerance allows about 3 frames either way.
  EXPECT_NEAR(killedInFrame / 60.f, 0.4f, 0.05f);
  EXPECT_LT(startedAt, 0.5f);
  // Together with the check above this pins the frame: the kill frame began under 0.5 units, the
  // one before it did not.
  EXPECT_GE(before, 0.5f) << "it kills itself in the first frame that starts close, not later";
  EXPECT_EQ(body.hits, std::vector<float>{9999999});
  EXPECT_TRUE(hull.hits.empty()) << "the ship is hurt by the blast at the end of the death, not by the touch";
  EXPECT_GT(fish.spd, fish.spdStart);
}

}  // namespace
