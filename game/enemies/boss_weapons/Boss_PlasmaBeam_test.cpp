/*
 * Takes a driven beam through guide lines, growth, hold and narrowing with a ship standing in its
 * path. Hits are checked in each phase, so the frame counts must match the beam's default speeds.
 */
#include "game/enemies/boss_weapons/Boss_PlasmaBeam.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/StandInTargets.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

using combat_testing::RecordingTarget;
using engine::GameObject;

constexpr int kShipLayer = 11;

TEST(BossPlasmaBeamTest, ADrivenBeamBurnsOnlyOnceWideEnoughAndStopsWhenNarrowedAway) {
  engine::testing::HeadlessEngine headless;
  GameObject& ship = GameObject::Create("Ship");
  ship.SetLayer(kShipLayer);
  ship.transform().SetPosition({0, 5, 0});  // on the beam's axis, above its origin
  auto& target = ship.AddComponent<RecordingTarget>(1e9f);
  ship.AddComponent<engine::CircleCollider2D>().SetRadius(0.3f);
  ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();

  GameObject& boss = GameObject::Create("Boss");
  // Kept inactive until the fields are set, because OnEnable computes the scaled damage from them
  // and would otherwise use the default 0.
  boss.SetActive(false);
  auto& beam = boss.AddComponent<Boss_PlasmaBeam>();
  beam.laser = boss.AddComponent<engine::LineRenderer>();
  beam.plasmaPoint = boss.transform();
  beam.line1 = GameObject::Create("Line1", &boss.transform()).transform();
  beam.line2 = GameObject::Create("Line2", &boss.transform()).transform();
  beam.damage = 100;
  beam.targetLayer = engine::LayerMask{1} << kShipLayer;
  boss.SetActive(true);

  beam.StartAttack();
  headless.Frames(50);  // the guide lines close in over 1 s: no beam yet
  EXPECT_TRUE(target.hits.empty());
  // Frame 110 is about 1.83 s in, past the 1 s of guide lines and 0.4 s of growth.
  headless.Frames(60);  // it grows and holds at full width
  EXPECT_FLOAT_EQ(beam.laser->widthMultiplier(), beam.maxScale);
  ASSERT_FALSE(target.hits.empty());
  EXPECT_FLOAT_EQ(target.hits.back(), Enemy_Get_Datas::GetDamagePowered(100)) << "every step, unscaled by time";

  beam.StopAttack();
  // Narrowing from 8 at 20 units a second takes 0.4 s, so 1 s is enough.
  headless.Frames(60);
  EXPECT_FALSE(beam.laserActived);
  // Counted only once the beam is off, since a narrowing beam still burns until its box is too
  // thin.
  const std::size_t after = target.hits.size();
  headless.Frames(30);
  EXPECT_EQ(target.hits.size(), after) << "a beam narrowed away burns nothing";
}

}  // namespace
