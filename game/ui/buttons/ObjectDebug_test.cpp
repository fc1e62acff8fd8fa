#include "game/ui/buttons/ObjectDebug.h"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

using engine::BoxCollider2D;
using engine::GameObject;
using engine::Vector3;

struct PointTests : ::testing::Test {
  engine::testing::HeadlessEngine h;
  engine::Camera& camera = engine::testing::MakeMainCamera();  // at z -10, half-height 9.6
  BoxCollider2D& front = Box("Front", -1);
  BoxCollider2D& back = Box("Back", 1);

  static BoxCollider2D& Box(const char* name, float z) {
    GameObject& object = GameObject::Create(name);
    object.transform().SetPosition({0, 0, z});
    BoxCollider2D& box = object.AddComponent<BoxCollider2D>();
    box.SetSize({2, 2});
    return box;
  }
};

TEST_F(PointTests, TheHitTestTakesTheComponentOnTheAskedSideOfTheDepth) {
  h.Frames(1);
  struct Case {
    Vector3 point;
    ObjectDebug::Side side;
    BoxCollider2D* expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, ObjectDebug::Side::above, &front},    // nearer the viewer than the point
      {{0, 0, 0}, ObjectDebug::Side::below, &back},     // at or behind the point
      {{0, 0, 1}, ObjectDebug::Side::below, &back},     // the same depth counts as below
      {{0, 0, -1}, ObjectDebug::Side::above, nullptr},  // nothing strictly in front of the front box
      {{0, 0, 2}, ObjectDebug::Side::below, nullptr},   // nothing behind the back box
      {{3, 0, 0}, ObjectDebug::Side::above, nullptr},   // off both boxes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ObjectDebug::GetTypeOnPosition2D<BoxCollider2D>(c.point, c.side), c.expected)
        << c.point.x << "," << c.point.z << " side " << static_cast<int>(c.side);
  }
}

TEST_F(PointTests, ACameraSeesOnlyPointsStrictlyInsideItsViewAndDepth) {
  const float halfWidth = 9.6f * static_cast<float>(camera.pixelWidth()) / static_cast<float>(camera.pixelHeight());
  const std::pair<Vector3, bool> cases[] = {
      {{0, 0, 0}, true},
      {{halfWidth - 0.01f, 9.59f, 0}, true},
      {{halfWidth, 0, 0}, false},                    // on the side edge
      {{0, -9.6f, 0}, false},                        // on the bottom edge
      {{0, 0, -10}, false},                          // at the camera itself
      {{0, 0, -10 + camera.farClipPlane()}, false},  // on the far plane
  };
  for (const auto& [point, seen] : cases) {
    EXPECT_EQ(ObjectDebug::IsLookAtByCamera(camera, point), seen) << point.x << "," << point.y << "," << point.z;
    EXPECT_EQ(ObjectDebug::FindCameras(point), seen ? &camera : nullptr);
  }
}

}  // namespace
