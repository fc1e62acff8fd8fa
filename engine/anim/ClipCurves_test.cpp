#include <gtest/gtest.h>

#include "engine/anim/AnimTesting_test.h"
#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace engine::anim {
namespace {

using testing::HeadlessEngine;
using testing::LogCapture;

// Stands in for a renderer property that a clip drives.
class TestBeam : public Component {
 public:
  float width = -1;
};

// Anim/Test/Mover plays one 1.01 s clip: "Arm" x 0 -> 2 and its z angle 0 -> 90 over 1 s,
// "Light" switched off from 0.5 s, "Arm/Beam"'s TestBeam width 0 -> 4, and a curve on a
// child "Missing" that the object does not have.
struct MoverFixture {
  MoverFixture() {
    AnimatedProperty::Register<TestBeam>("TestBeam", "width", [](TestBeam& b, float v) { b.width = v; });
    beam.AddComponent<TestBeam>();
    EXPECT_TRUE(animator.SetController("Anim/Test/Mover"));
  }
  HeadlessEngine h;
  LogCapture log;
  GameObject& root = GameObject::Create("Mover");
  GameObject& arm = GameObject::Create("Arm", &root.transform());
  GameObject& light = GameObject::Create("Light", &root.transform());
  GameObject& beam = GameObject::Create("Beam", &arm.transform());
  Animator& animator = root.AddComponent<Animator>();
};

TEST(ClipCurves, MoveChildrenSwitchObjectsAndSetRegisteredProperties) {
  MoverFixture f;
  f.h.Frames(12);  // 0.2 s
  EXPECT_NEAR(f.arm.transform().localPosition().x, 0.4f, 1e-4);
  EXPECT_NEAR(f.arm.transform().localEulerAngles().z, 18, 1e-3);
  EXPECT_NEAR(f.beam.GetComponent<TestBeam>()->width, 0.8f, 1e-4);
  EXPECT_TRUE(f.light.activeSelf());
  f.h.Frames(24);  // 0.6 s
  EXPECT_NEAR(f.arm.transform().localPosition().x, 1.2f, 1e-4);
  EXPECT_FALSE(f.light.activeSelf());
  f.h.Frames(60);  // past the end: the last values hold
  EXPECT_FLOAT_EQ(f.arm.transform().localPosition().x, 2);
  EXPECT_FLOAT_EQ(f.beam.GetComponent<TestBeam>()->width, 4);
}

TEST(ClipCurves, ACurveWithoutItsChildIsReportedOnceAndTheOthersStillPlay) {
  MoverFixture f;
  f.h.Frames(30);
  const auto warnings = std::count_if(f.log.lines.begin(), f.log.lines.end(), [](const std::string& l) {
    return l.find("animation clip \"Mover_Move\" on \"Mover\": no child \"Missing\"") != l.npos;
  });
  EXPECT_EQ(warnings, 1);
  EXPECT_GT(f.arm.transform().localPosition().x, 0.9f);
}

TEST(ClipCurves, ADestroyedTargetIsSkipped) {
  MoverFixture f;
  f.h.Frames(3);
  f.h.world.DestroyImmediate(&f.beam);
  f.h.Frames(3);
  EXPECT_NEAR(f.arm.transform().localPosition().x, 0.2f, 1e-4);
}

}  // namespace
}  // namespace engine::anim
