/*
 * Puts a mine at the origin and a ship a chosen distance below it, runs 120 frames and reads the
 * hits that both recorded. The fixture's constructor does all the wiring, so a test only picks the
 * distance and steps the engine.
 */
#include "game/enemies/hazards/Mine.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using combat_testing::RecordingTarget;
using engine::GameObject;

// A mine (its own health, so its self-kill shows) and a ship with its hit adapter.
struct MineField {
  // Held as a member so the engine lives as long as the raw pointers below, which point at
  // components of its objects.
  engine::testing::HeadlessEngine headless;
  RecordingTarget* ship = nullptr;
  RecordingTarget* body = nullptr;
  Mine* mine = nullptr;

  explicit MineField(float shipDistance) {
    GameObject& run = GameObject::Create("GP_Datas");
    auto& datas = run.AddComponent<GP_Datas>();
    GameObject& shipObject = GameObject::Create("Ship");
    shipObject.transform().SetPosition({0, -shipDistance, 0});
    ship = &shipObject.AddComponent<RecordingTarget>(1e6f);
    shipObject.AddComponent<Obj_Collider>().rootTransform = shipObject.transform();
    // Has to be set before the mine is activated: Mine::OnEnable reads the player once and keeps
    // it as its target.
    datas.player = shipObject.transform();
    GameObject& mineObject = GameObject::Create("Mine");
    mineObject.SetActive(false);
    body = &mineObject.AddComponent<RecordingTarget>(100);
    mine = &mineObject.AddComponent<Mine>();
    mine->parentMove = mineObject.transform();
    mineObject.SetActive(true);
  }
};

TEST(MineTest, WakesOnlyWithinItsRadiusThenHurtsTheShipOnceAndKillsItself) {
  struct Case {
    const char* what;
    float distance;
    bool reaches;
  };
  for (const Case& c : {Case{"out of range", 3.5f, false}, Case{"in range", 2.9f, true}}) {
    MineField field(c.distance);
    // At 12 units a second or more, 2.9 units take about a quarter of a second, so 120 frames also
    // leave time for a wrong second hit to show.
    field.headless.Frames(120);
    if (!c.reaches) {
      EXPECT_FLOAT_EQ(field.mine->transform().position().y, 0) << c.what << ": it does not move";
      EXPECT_TRUE(field.ship->hits.empty()) << c.what;
      continue;
    }
    ASSERT_EQ(field.ship->hits.size(), 1u) << c.what << ": one hit";
    EXPECT_FLOAT_EQ(field.ship->hits[0], Enemy_Get_Datas::GetDamagePowered(500));
    EXPECT_EQ(field.body->hits, std::vector<float>{Homing::kSelfKill}) << "it dies the normal way";
  }
}

}  // namespace
