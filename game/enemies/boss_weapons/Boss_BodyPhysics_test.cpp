/*
 * Puts a ship inside the hit box, lets physics run, then moves the ship away and compares the
 * recorded hits before and after. The rows vary the leaving hit and the ship's layer.
 */
#include "game/enemies/boss_weapons/Boss_BodyPhysics.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using combat_testing::RecordingTarget;
using engine::GameObject;

constexpr int kShipLayer = 11;

TEST(BossBodyPhysicsTest, ContactHurtsEveryStepAndTheHeavyHitLandsOnLeaving) {
  struct Case {
    const char* what;
    bool heavyOnLeaving;
    int shipLayer;
  };
  const Case cases[] = {
      {"contact only", false, kShipLayer}, {"heavy hit on leaving", true, kShipLayer}, {"another layer", true, 3}};
  for (const Case& c : cases) {
    engine::testing::HeadlessEngine headless;
    GameObject& body = GameObject::Create("Body");
    body.AddComponent<engine::BoxCollider2D>().SetSize({2, 2});
    body.GetComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
    auto& contact = body.AddComponent<Boss_BodyPhysics>();
    // The mask holds the ship layer's bit alone, so the row on layer 3 must stay unhurt, both
    // during contact and on leaving.
    contact.layerMask = engine::LayerMask{1} << kShipLayer;
    contact.isFirstTrigger = c.heavyOnLeaving;
    GameObject& ship = GameObject::Create("Ship");
    ship.SetLayer(c.shipLayer);
    auto& target = ship.AddComponent<RecordingTarget>(1e6f);
    ship.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
    ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
    headless.Frames(30);  // about 25 physics steps inside
    // Counted before the move, so a hit from leaving can be told apart from the contact hits.
    const std::size_t inside = target.hits.size();
    // Well clear of the body: the box reaches 1 unit from its centre and the ship's radius adds
    // 0.3, so contact ends beyond 1.3.
    ship.transform().SetPosition({10, 0, 0});
    headless.Frames(5);
    if (c.shipLayer != kShipLayer) {
      EXPECT_TRUE(target.hits.empty()) << c.what;
      continue;
    }
    // A lower bound, since physics steps and frames do not line up exactly.
    EXPECT_GE(inside, 20u) << c.what;
    for (std::size_t i = 0; i < inside; ++i) EXPECT_FLOAT_EQ(target.hits[i], Enemy_Get_Datas::GetDamagePowered(5));
    if (c.heavyOnLeaving) {
      // Exactly one more hit proves both that the heavy hit lands once and that contact damage has
      // ended.
      ASSERT_EQ(target.hits.size(), inside + 1) << c.what;
      EXPECT_FLOAT_EQ(target.hits.back(), Enemy_Get_Datas::GetDamagePowered(500));
    } else {
      EXPECT_EQ(target.hits.size(), inside) << c.what;
    }
  }
}

}  // namespace
