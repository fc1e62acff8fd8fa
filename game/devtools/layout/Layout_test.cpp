/*
 * Runs the layout tools in a headless engine and checks what they leave in the scene: child
 * counts, positions, rotations, line points and added components. The component tests build their
 * objects, set the tool's fields, advance frames so that Update runs, and then read the result;
 * where a switch or a count changes, another frame follows before the next check. The zone
 * calculation is static, so its table needs no engine.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Resources.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/devtools/layout/AddCollider.h"
#include "game/devtools/layout/CreateTails.h"
#include "game/devtools/layout/DrawCurve.h"
#include "game/devtools/layout/RandomTargetMovement.h"
#include "game/devtools/layout/SetPosObj.h"
#include "game/devtools/layout/TestAngle2.h"
#include "game/foundation/helpers/GetPosPlugin.h"

namespace {

using engine::GameObject;
using engine::Vector3;

// Compares axis by axis with a tolerance, since the positions come from float arithmetic; `where`
// tells which point failed.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& where) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4) << where;
  EXPECT_NEAR(actual.y, expected.y, 1e-4) << where;
  EXPECT_NEAR(actual.z, expected.z, 1e-4) << where;
}

// An empty template is enough, because the tests look at the number and placement of the copies
// and not at their content. It is registered before the load, so a test needs no other setup.
const engine::Template& Piece() {
  engine::Resources::RegisterTemplate("DevtoolsTest/Piece", [](GameObject&) {});
  return *engine::Resources::Load("DevtoolsTest/Piece");
}

TEST(TestAngle2, ZoneOfTheTargetAroundTheCentre) {
  struct Case {
    const char* name;
    Vector3 centre, target;
    int zones, zone;
  };
  const Vector3 c{2, 3, 0};
  // The centre lies off the origin in most rows, so a missing subtraction would show. 0.52 radians
  // is about 29.8 degrees, and the 1.0001 lifts the next target a hair over 30, clear of rounding.
  // The z of 9 must not count. Just left of straight down is about 269.4 degrees, zone 8; just
  // right is about 270.6, zone 9. With 4 zones only 0 to 120 degrees are covered, so 270 has none.
  const Case cases[] = {
      {"along +x", c, c + Vector3(5, 0, 0), 12, 0},
      {"just under 30", c, c + Vector3(std::cos(0.52f), std::sin(0.52f), 0), 12, 0},
      {"30 starts zone 1", c, c + Vector3(std::sqrt(3.f), 1.0001f, 0), 12, 1},
      {"straight up", c, c + Vector3(0, 4, 0), 12, 3},
      {"along -x (not below)", c, c + Vector3(-1, 0, 9), 12, 6},
      {"below, just left of down", c, c + Vector3(-0.01f, -1, 0), 12, 8},
      {"below, just right of down", c, c + Vector3(0.01f, -1, 0), 12, 9},
      {"below, near +x", c, c + Vector3(1, -0.01f, 0), 12, 11},
      {"the centre itself", c, c, 12, 0},
      {"a vector under 1e-15", Vector3(), Vector3(1e-16f, 0, 0), 12, 0},
      {"below by under 1e-15: angle 360", Vector3(), Vector3(0, -1e-16f, 0), 12, -1},
      {"beyond the zones there are", c, c + Vector3(0, -1, 0), 4, -1},
      {"no zones", c, c + Vector3(1, 0, 0), 0, -1},
  };
  for (const Case& k : cases) EXPECT_EQ(TestAngle2::GetZoneAttackIndex(k.centre, k.target, k.zones), k.zone) << k.name;
}

TEST(TestAngle2, DrawsTheLineToItsTarget) {
  engine::testing::HeadlessEngine h;
  auto& probe = GameObject::Create("probe").AddComponent<TestAngle2>();
  probe.transform().SetPosition({1, 1, 0});
  auto& target = GameObject::Create("target");
  target.transform().SetPosition({1, 5, 0});
  probe.target = &target.transform();
  // One frame is enough: Awake makes the line and the first Update fills it from both positions.
  h.Frames(1);
  // An assertion rather than an expectation, so that the points are not read when they are not
  // there.
  ASSERT_EQ(probe.line()->positionCount(), 2);
  ExpectNear(probe.line()->GetPosition(0), {1, 1, 0}, "from the probe");
  ExpectNear(probe.line()->GetPosition(1), {1, 5, 0}, "to the target");
}

// Only colliders on the filter's layers, without an adapter yet, inactive ones included.
TEST(AddCollider, AddsAdaptersToFilteredCollidersOnceAtTheNextUpdate) {
  engine::testing::HeadlessEngine h;
  auto& tool = GameObject::Create("tool").AddComponent<AddCollider>();
  // Layers 8 and 9 pass the filter; layer 0, used below, does not.
  tool.filterLayer = (1u << 8) | (1u << 9);
  auto child = [&](const char* name, int layer, bool collider, bool active, bool adapter) -> GameObject& {
    GameObject& object = GameObject::Create(name, &tool.transform());
    object.SetLayer(layer);
    if (collider) object.AddComponent<engine::BoxCollider2D>();
    if (adapter) object.AddComponent<Obj_Collider>();
    object.SetActive(active);
    return object;
  };
  // "hit" meets every condition. "asleep" meets them too but is inactive, while "other layer", "no
  // collider" and "has one" each fail exactly one.
  GameObject& hit = child("hit", 8, true, true, false);
  GameObject& asleep = child("asleep", 9, true, false, false);
  GameObject& otherLayer = child("other layer", 0, true, true, false);
  GameObject& bare = child("no collider", 8, false, true, false);
  GameObject& adapted = child("has one", 8, true, true, true);
  // A grandchild, to show that the search goes deeper than the direct children.
  GameObject& deep = GameObject::Create("deep", &hit.transform());
  deep.SetLayer(9);
  deep.AddComponent<engine::BoxCollider2D>();

  // The first frame runs with the switch off and must change nothing.
  h.Frames(1);
  EXPECT_EQ(hit.GetComponent<Obj_Collider>(), nullptr) << "nothing before the switch";
  tool.work = true;
  h.Frames(1);
  EXPECT_FALSE(tool.work);
  // Counting the adapters, rather than testing for null, would also reveal one added twice.
  EXPECT_EQ(hit.GetComponents<Obj_Collider>().size(), 1u);
  EXPECT_EQ(asleep.GetComponents<Obj_Collider>().size(), 1u);
  EXPECT_EQ(deep.GetComponents<Obj_Collider>().size(), 1u);
  EXPECT_EQ(otherLayer.GetComponent<Obj_Collider>(), nullptr);
  EXPECT_EQ(bare.GetComponent<Obj_Collider>(), nullptr);
  EXPECT_EQ(adapted.GetComponents<Obj_Collider>().size(), 1u);
  // Called directly, so the switch plays no part; every matching object has its adapter by now,
  // and the count returned is 0.
  EXPECT_EQ(tool.AddAdapters(), 0) << "a second pass finds nothing to add";
}

TEST(CreateTails, KeepsNumberPiecesPlacedAlongTheParent) {
  engine::testing::HeadlessEngine h;
  auto& tails = GameObject::Create("tails").AddComponent<CreateTails>();
  GameObject& parent = GameObject::Create("parent");
  tails.tail = &Piece();
  tails.parentTails = &parent.transform();
  tails.number = 4;
  tails.distance0 = 0.5f;
  tails.distance1 = 0.25f;
  // This child is deliberately misplaced and turned: it must count as one of the four, so that
  // three are made, and must be moved and straightened like the rest.
  GameObject& existing = GameObject::Create("existing", &parent.transform());
  existing.transform().SetLocalPosition({7, 7, 7});
  existing.transform().SetLocalEulerAngles({0, 0, 45});
  h.Frames(1);
  ASSERT_EQ(parent.transform().childCount(), 4);
  EXPECT_EQ(parent.transform().GetChild(0), &existing.transform()) << "an existing piece is kept and placed";
  for (int i = 0; i < 4; ++i) {
    const auto f = static_cast<float>(i);
    // Piece 3, for example, belongs at y 0.5 + 0.75 = 1.25 and z -0.04.
    ExpectNear(parent.transform().GetChild(i)->localPosition(), {0, 0.5f + 0.25f * f, -0.01f * f - 0.01f},
               "piece " + std::to_string(i));
    // The angle to an unrotated quaternion; the 45 degrees given to the existing piece must be
    // gone.
    EXPECT_NEAR(engine::Quaternion::Angle(parent.transform().GetChild(i)->localRotation(), {}), 0, 1e-3);
  }
  // Lowering the number must remove the surplus at the next update.
  tails.number = 2;
  h.Frames(1);
  EXPECT_EQ(parent.transform().childCount(), 2);
  // Zero is a valid count and removes the existing piece as well.
  tails.number = 0;
  h.Frames(1);
  EXPECT_EQ(parent.transform().childCount(), 0);
}

TEST(SetPosObj, StacksTheChildrenAboveTheFirstOnce) {
  engine::testing::HeadlessEngine h;
  auto& stack = GameObject::Create("stack").AddComponent<SetPosObj>();
  for (int i = 0; i < 3; ++i)
    GameObject::Create("c" + std::to_string(i), &stack.transform()).transform().SetLocalPosition({1, 2, 3});
  // Child 2 starts elsewhere on all three axes, so the check at the end shows that its x and z
  // come from child 0 too.
  stack.transform().GetChild(2)->SetLocalPosition({9, 9, 9});
  h.Frames(1);
  // With the switch off, a frame leaves the children where they were.
  ExpectNear(stack.transform().GetChild(2)->localPosition(), {9, 9, 9}, "nothing before the switch");
  stack.isRun = true;
  h.Frames(1);
  EXPECT_FALSE(stack.isRun);
  ExpectNear(stack.transform().GetChild(0)->localPosition(), {1, 2, 3}, "child 0 stays");
  // The default disR of 0.8 gives 2 + 0.8 = 2.8 here and 2 + 1.6 = 3.6 for child 2.
  ExpectNear(stack.transform().GetChild(1)->localPosition(), {1, 2.8f, 3}, "child 1");
  ExpectNear(stack.transform().GetChild(2)->localPosition(), {1, 3.6f, 3}, "child 2");
}

TEST(RandomTargetMovement, MakesARingOfSixAroundTheRootOnce) {
  engine::testing::HeadlessEngine h;
  auto& ring = GameObject::Create("ring").AddComponent<RandomTargetMovement>();
  GameObject& root = GameObject::Create("root");
  root.transform().SetPosition({1, 1, 0});
  // The tilt makes it visible that the copies take the root's rotation.
  root.transform().SetEulerAngles({0, 0, 10});
  GameObject& point = GameObject::Create("point");
  // Two units to the right of the root, which sets the ring's radius to 2 and its first copy at
  // angle 0.
  point.transform().SetPosition({3, 1, 0});
  ring.root = &root.transform();
  ring.point = &point.transform();
  ring.copy = &Piece();
  // Two updates, because the second would add six more copies if the child count did not stop it.
  h.Frames(2);
  ASSERT_EQ(ring.transform().childCount(), 6) << "the second update finds more than one child";
  for (int i = 0; i < 6; ++i) {
    const float a = engine::kDeg2Rad * 60.f * static_cast<float>(i);
    engine::Transform* copy = ring.transform().GetChild(i);
    // Copy 1, at 60 degrees, is expected near (2, 2.732, 0).
    ExpectNear(copy->position(), {1 + 2 * std::cos(a), 1 + 2 * std::sin(a), 0}, "copy " + std::to_string(i));
    EXPECT_NEAR(engine::Quaternion::Angle(copy->rotation(), root.transform().rotation()), 0, 1e-2);
  }
  // Six turns of 60 degrees make 360, so the point ends where it began.
  ExpectNear(point.transform().position(), {3, 1, 0}, "the point turned full circle");
}

TEST(DrawCurve, DrawsTheSampledCurveThroughItsChildren) {
  engine::testing::HeadlessEngine h;
  auto& curve = GameObject::Create("curve").AddComponent<DrawCurve>();
  curve.color = engine::Color::red();
  // The first control point stands alone for one frame to cover the case of too few children.
  GameObject::Create("p0", &curve.transform()).transform().SetPosition({0, 0, 0});
  h.Frames(1);
  EXPECT_EQ(curve.line()->positionCount(), 0) << "one control point draws nothing";
  GameObject::Create("p1", &curve.transform()).transform().SetPosition({2, 4, 0});
  GameObject::Create("p2", &curve.transform()).transform().SetPosition({4, 0, 0});
  h.Frames(1);
  // The expected points come from the same sampler with the default step of 0.1, so this checks
  // that the component passes on its children, step and result, not the curve formula itself.
  std::vector<Vector3> expected;
  const Vector3 controls[] = {{0, 0, 0}, {2, 4, 0}, {4, 0, 0}};
  GetPosPlugin::GetLisPosBezier(controls, expected, 0.1f, true);
  // Makes sure that the comparison covers sampled points and not just a pair.
  ASSERT_GT(expected.size(), 2u);
  ASSERT_EQ(curve.line()->positionCount(), static_cast<int>(expected.size()));
  for (std::size_t i = 0; i < expected.size(); ++i)
    ExpectNear(curve.line()->GetPosition(static_cast<int>(i)), expected[i], "point " + std::to_string(i));
  EXPECT_EQ(curve.line()->startColor(), engine::Color::red());
}

}  // namespace
