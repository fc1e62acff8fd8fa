/*
 * Checks the 2D helpers in three ways: geometry against hand-worked numbers, random ellipse points
 * against properties that hold for many draws, and picking against small scenes with a camera. The
 * picking tests declare a World before they create any object, and that world lasts for the scope
 * that uses it. Their camera stands at z -10 and the colliders at z 0, so a ray through a pixel
 * meets the plane within the picking distance.
 */
#include "game/foundation/helpers/MyPhysics2D.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::Vector2;

TEST(MyPhysics2D, RangeIsAnEllipseThreeTenthsAsHighAsWide) {
  struct Case {
    Vector2 target;
    bool inRange;
  };
  const Case cases[] = {{{0, 0.29f}, true}, {{0, 0.31f}, false}, {{0.99f, 0}, true}, {{-1.01f, 0}, false}};
  for (const Case& c : cases)
    EXPECT_EQ(MyPhysics2D::IsInRange({0, 0}, c.target, 1), c.inRange) << c.target.x << "," << c.target.y;
  // The range scales about its centre: 10 wide means 3 high, so a point 2.9 above is inside.
  EXPECT_TRUE(MyPhysics2D::IsInRange({10, 10}, {10, 12.9f}, 10));
  // At 3 across, a circle of radius 5 is 4 high, and 0.3 of that is 1.2.
  EXPECT_FLOAT_EQ(MyPhysics2D::GetYElip(3, {0, 0}, 5), 1.2f);
}

TEST(MyPhysics2D, CrossingOfInfiniteLines) {
  bool found = false;
  Vector2 p = MyPhysics2D::GetIntersectionPointCoordinates({0, 0}, {2, 2}, {0, 2}, {2, 0}, found);
  EXPECT_TRUE(found);
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 1);
  // Both lines lie on the x axis. Coinciding lines have no single crossing, so they are reported
  // like parallel ones.
  p = MyPhysics2D::GetIntersectionPointCoordinates({0, 0}, {1, 0}, {5, 0}, {6, 0}, found);  // beyond the segments too
  EXPECT_FALSE(found);
  EXPECT_EQ(p, (Vector2{0, 0}));
  // The line y = x meets x = 5 at (5, 5), 15 times the length of B1B2 away from B1, so the result
  // is not limited to the given segments.
  p = MyPhysics2D::GetIntersectionPointCoordinates({0, 0}, {1, 1}, {5, -10}, {5, -9}, found);
  EXPECT_TRUE(found);
  EXPECT_FLOAT_EQ(p.x, 5);
  EXPECT_FLOAT_EQ(p.y, 5);
}

TEST(MyPhysics2D, PolarVectorsInDegrees) {
  Vector2 up = MyPhysics2D::GetMultipleVector2(90, 2);
  // The cosine of 90 degrees in float is tiny but need not be exactly 0, hence the tolerance.
  EXPECT_NEAR(up.x, 0, 1e-6f);
  EXPECT_FLOAT_EQ(up.y, 2);
  engine::Vector3 left = MyPhysics2D::GetMultipleVector3(180, 3);
  EXPECT_FLOAT_EQ(left.x, -3);
  EXPECT_EQ(left.z, 0);
}

TEST(MyPhysics2D, EllipsePointsLieOnOrInsideTheEllipse) {
  engine::Random::Global().Seed(7);
  const float radius = 4, eccentricity = 0.6f;
  // Eccentricity 0.6 gives a factor of sqrt(1 - 0.36) = 0.8, so the half height is 3.2. Dividing
  // the offsets by the two half axes maps the ellipse onto the unit circle, where the sum of
  // squares is 1 on the edge and less inside.
  const float halfHeight = radius * std::sqrt(1 - eccentricity * eccentricity);
  int below = 0;
  for (int i = 0; i < 500; ++i) {
    Vector2 on = MyPhysics2D::GetEllipseRandomizeVector({1, 1}, radius, false, eccentricity, 0);
    float x = (on.x - 1) / radius, y = (on.y - 1) / halfHeight;
    EXPECT_NEAR(x * x + y * y, 1, 1e-4f);
    if (on.y < 1) ++below;
    Vector2 in = MyPhysics2D::GetEllipseRandomizeVector({1, 1}, radius, true, eccentricity, 0);
    x = (in.x - 1) / radius, y = (in.y - 1) / halfHeight;
    EXPECT_LE(x * x + y * y, 1 + 1e-4f);
  }
  // The share of 500 draws has a standard deviation of about 0.022, so 0.07 allows roughly three
  // of them, and the fixed seed makes the draws repeatable.
  EXPECT_NEAR(below / 500.f, 0.4f, 0.07f);  // two chances in five
}

TEST(MyPhysics2D, EllipsePointAboveAHeight) {
  // Both 3 and -3 fall outside the open interval (-3, 3), so no random number decides the result:
  // it is the top point, 2 + 3 = 5 high.
  EXPECT_EQ(MyPhysics2D::GetEllipseRandomizeVector({1, 2}, 3, 0.5f, 3), (Vector2{1, 5}));
  EXPECT_EQ(MyPhysics2D::GetEllipseRandomizeVector({1, 2}, 3, 0.5f, -3), (Vector2{1, 5}));
  for (int i = 0; i < 50; ++i) {
    Vector2 p = MyPhysics2D::GetEllipseRandomizeVector({0, 0}, 3, 0, 1);
    EXPECT_GE(p.y, 1);
    EXPECT_NEAR(p.x * p.x + p.y * p.y, 9, 1e-3f);  // eccentricity 0: a circle
  }
}

TEST(MyPhysics2D, PickingFindsTheColliderOnTheMasksLayersUnderTheScreenPoint) {
  engine::World world;
  engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  engine::GameObject& button = engine::GameObject::Create("Button");
  button.SetLayer(5);
  button.transform().SetPosition({2, 3, 0});
  button.AddComponent<engine::BoxCollider2D>();

  // 1080 x 1920 pixels over 10.8 x 19.2 units: world (2, 3) is pixel (740, 1260).
  const engine::LayerMask ui = 1u << 5;
  EXPECT_EQ(MyPhysics2D::GetCol2D(camera, {740, 1260, 0}, ui), button.GetComponent<engine::Collider2D>());
  // The screen centre looks at world (0, 0), away from the button. The next check uses the right
  // pixel again but a mask that holds layer 0 only.
  EXPECT_EQ(MyPhysics2D::GetCol2D(camera, {540, 960, 0}, ui), nullptr);
  EXPECT_EQ(MyPhysics2D::GetCol2D(camera, {740, 1260, 0}, 1u << 0), nullptr);
}

TEST(MyPhysics2D, OverlappingCollidersGiveTheTapToTheOneDrawnInFront) {
  // -1: no picture; otherwise the sorting order of the collider's own sprite.
  struct Case {
    const char* what;
    int firstOrder, secondOrder;
    bool firstWins;
  };
  // The third row has the picture on the earlier collider, so it passes only if having a picture
  // outranks being made later.
  const Case cases[] = {
      {"same order: the later-made one is drawn over", 200, 200, false},
      {"a higher order wins though made first", 210, 200, true},
      {"a picture beats a bare collider", 200, -1, true},
      {"two bare colliders: the later-made one", -1, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A new world for each case keeps the buttons of earlier cases from overlapping the new pair.
    engine::World world;
    engine::GameObject& cameraObject = engine::GameObject::Create("Camera");
    cameraObject.transform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    auto make = [](int order) -> engine::Collider2D& {
      engine::GameObject& button = engine::GameObject::Create("Button");
      button.SetLayer(5);
      // Without a renderer on the object or above it, the collider has no draw order at all. Both
      // buttons stay at the origin, under the screen centre.
      if (order >= 0) button.AddComponent<engine::SpriteRenderer>().SetSortingOrder(order);
      return button.AddComponent<engine::BoxCollider2D>();
    };
    // The creation order matters here, since it settles the cases in which the draw order does
    // not.
    engine::Collider2D& first = make(c.firstOrder);
    engine::Collider2D& second = make(c.secondOrder);
    EXPECT_EQ(MyPhysics2D::GetCol2D(camera, {540, 960, 0}, 1u << 5), c.firstWins ? &first : &second);
  }
}

}  // namespace
