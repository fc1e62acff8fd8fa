/*
 * Checks Beam by calling FixedUpdate by hand and reading back the reported names, the line ends,
 * the path corners and the impact marker. MakeBeam installs a callback that appends each touched
 * hit box to `reported`, so the list keeps number and order of the reports. A Single beam needs
 * two calls before it can hit, since the first one only sets its length; a Reflex beam can hit on
 * its first.
 */
#include "game/combat/beams/Beam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/MathTesting_test.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"

namespace {

using engine::testing::Near;

constexpr int kTargets = 8;
constexpr engine::LayerMask kTargetMask = engine::LayerMask{1} << kTargets;

class Owner : public engine::Component, public IDamageable {
 public:
  void TakeDamage(Damager&, bool) override {}
  void Destroyed() override {}
};

class BeamTest : public ::testing::Test {
 protected:
  // A hit box at `at`, with an adapter leading to a damageable owner unless `harmless`.
  engine::GameObject& HitBox(const std::string& name, engine::Vector2 at, const std::string& tag = "Untagged",
                             bool harmless = false) {
    engine::GameObject& box = engine::testing::Placed(name, at, 0, kTargets);
    box.SetTag(tag);
    engine::testing::AddBox(box, {1, 1}, true);
    if (!harmless) {
      // The adapter's root is the box itself, which therefore also carries the Owner. A harmless
      // box has no adapter, and ReportIfDamageable turns it down.
      box.AddComponent<Owner>();
      box.AddComponent<Obj_Collider>().rootTransform = &box.transform();
    }
    return box;
  }

  Beam& MakeBeam(engine::Vector2 at, float angle, BeamType type) {
    engine::GameObject& go = engine::testing::Placed("Beam", at, angle);
    // Beam::Awake builds its lists from beamType, lineRenderer and rayMuzzle, so the object stays
    // inactive until they are set.
    go.SetActive(false);
    engine::GameObject& line = engine::GameObject::Create("Line", &go.transform());
    engine::GameObject& muzzle = engine::GameObject::Create("Muzzle", &go.transform());
    engine::GameObject& impact = engine::GameObject::Create("Impact");
    Beam& beam = go.AddComponent<Beam>();
    beam.beamType = type;
    beam.layerMask = kTargetMask;
    beam.MaxBeamLength = 20;
    beam.lineRenderer = &line.AddComponent<engine::LineRenderer>();
    beam.rayMuzzle = &muzzle;
    beam.rayImpact = &impact;
    beam.impactCallback = [this](engine::Transform& touched) { reported.push_back(touched.gameObject().name()); };
    go.SetActive(true);
    return beam;
  }

  engine::Vector3 LineEnd(const Beam& beam) const { return beam.lineRenderer->GetPosition(1); }

  engine::testing::HeadlessEngine run;
  std::vector<std::string> reported;
};

TEST_F(BeamTest, SingleBeamStartsAtFullLengthThenStopsAtTheFirstDamageableTargetEachStep) {
  HitBox("Near", {0, 5});
  HitBox("Far", {0, 10});
  Beam& beam = MakeBeam({0, 0}, 90, BeamType::Single);

  beam.FixedUpdate();  // a cast of length 0 finds nothing
  EXPECT_TRUE(reported.empty());
  EXPECT_NEAR(LineEnd(beam).y, 20, 1e-4);
  EXPECT_EQ(beam.rayImpact->transform().position(), (engine::Vector3{-99, -99, -99}));

  beam.FixedUpdate();
  beam.FixedUpdate();
  EXPECT_EQ(reported, (std::vector<std::string>{"Near", "Near"}));  // once per physics step
  // The box is 1 high around y 5, so the beam meets its lower side at 4.5.
  EXPECT_NEAR(LineEnd(beam).y, 4.5f, 1e-4);
  EXPECT_NEAR(beam.beamLength, 4.5f, 1e-4);
  EXPECT_NEAR(beam.rayImpact->transform().position().y, 4.5f, 1e-4);
}

TEST_F(BeamTest, ShieldsAndHarmlessHitBoxesNeitherStopNorGetReported) {
  // Both obstacles stand nearer than Enemy, whose lower side is at 5.5, so the beam has to pass
  // each of them.
  HitBox("Shield", {0, 3}, "Shield");
  HitBox("Rock", {0, 4}, "Untagged", true);
  HitBox("Enemy", {0, 6});
  Beam& beam = MakeBeam({0, 0}, 90, BeamType::Single);
  beam.FixedUpdate();
  beam.FixedUpdate();
  EXPECT_EQ(reported, (std::vector<std::string>{"Enemy"}));
  EXPECT_NEAR(LineEnd(beam).y, 5.5f, 1e-4);
}

TEST_F(BeamTest, ThroughReportsTheNearestButDrawsFullLengthAndNotAttackingReportsNothing) {
  HitBox("Near", {0, 5});
  HitBox("Far", {0, 10});
  Beam& through = MakeBeam({0, 0}, 90, BeamType::Single);
  through.Through = true;
  through.FixedUpdate();
  through.FixedUpdate();
  EXPECT_EQ(reported, (std::vector<std::string>{"Near"}));
  EXPECT_NEAR(LineEnd(through).y, 20, 1e-4);
  EXPECT_EQ(through.rayImpact->transform().position(), (engine::Vector3{-99, -99, -99}));

  // beamLength is 20 after the steps above, so a cast would reach both boxes; isAttacking alone
  // keeps them unreported and the line at full length.
  reported.clear();
  through.Through = false;
  through.isAttacking = false;
  through.FixedUpdate();
  through.FixedUpdate();
  EXPECT_TRUE(reported.empty());
  EXPECT_NEAR(LineEnd(through).y, 20, 1e-4);
}

struct ReflexCase {
  const char* name;
  engine::Vector2 origin;
  float angle;
  // The start, each wall bounce and the end, so n points stand for n - 1 drawn legs.
  std::vector<engine::Vector2> points;
};

class ReflexPathTest : public BeamTest, public ::testing::WithParamInterface<ReflexCase> {};

TEST_P(ReflexPathTest, BouncesOffTheSideWallsAndLeavesTwoUnitsBeyondAnEdge) {
  const ReflexCase& c = GetParam();
  Beam& beam = MakeBeam(c.origin, c.angle, BeamType::Reflex);
  beam.FixedUpdate();
  ASSERT_EQ(beam.listPoints.size(), c.points.size());
  for (std::size_t i = 0; i < c.points.size(); ++i) {
    EXPECT_TRUE(Near<engine::Vector2>(beam.listPoints[i], c.points[i], 1e-3)) << i;
  }
  // Renderers past the last leg must be off: with two points, only the first of three is on.
  const int segments = static_cast<int>(c.points.size()) - 1;
  for (int i = 0; i < beam.maxReflexCount; ++i) EXPECT_EQ(beam.listLineRenderers[i]->enabled(), i < segments) << i;
}

// The corners follow from walls at x 5.4 and -5.4 and a top at 9.6. FirstWallAboveTheTop would
// meet its wall at y 13.4, so it leaves at (1.6, 9.6) and runs 2 units on, 1.4142 along each axis.
// Horizontal spends its three legs between the walls and ends on one.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReflexPathTest,
    ::testing::Values(
        ReflexCase{"Diagonal", {0, -8}, 45, {{0, -8}, {5.4f, -2.6f}, {-5.4f, 8.2f}, {-2.5858f, 11.0142f}}},
        ReflexCase{"FirstWallAboveTheTop", {0, 8}, 45, {{0, 8}, {3.0142f, 11.0142f}}},
        ReflexCase{"Horizontal", {0, 1}, 0, {{0, 1}, {5.4f, 1}, {-5.4f, 1}, {5.4f, 1}}},
        // Straight up meets no wall: it leaves through the top edge instead of going on from (0, 0).
        ReflexCase{"StraightUp", {1, 0}, 90, {{1, 0}, {1, 11.6f}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BeamTest, ReflexBeamReportsEveryDamageableTargetAlongEverySegment) {
  // The first two boxes are centred on the middle of their legs, and the third also lies on the
  // second leg. One step is enough, because each leg is cast over its whole computed length, not
  // over beamLength.
  HitBox("OnFirstLeg", {2.7f, -5.3f});
  HitBox("OnSecondLeg", {0, 2.8f});
  HitBox("Shield", {-2.7f, 5.5f}, "Shield");
  Beam& beam = MakeBeam({0, -8}, 45, BeamType::Reflex);
  beam.FixedUpdate();
  EXPECT_EQ(reported, (std::vector<std::string>{"OnFirstLeg", "OnSecondLeg", "Shield"}));
}

}  // namespace
