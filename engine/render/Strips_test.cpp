// Line and trail renderers.
#include <gtest/gtest.h>

#include "engine/render/LineRenderer.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/render/TrailRenderer.h"

namespace engine {
namespace {

TEST(LineRendererTest, PointsWidthsAndColoursInWorldOrLocalSpace) {
  testing::RenderFixture f;
  Camera& cam = testing::MakeMainCamera();
  auto& line = f.Add<LineRenderer>("laser", {10, 0});
  line.SetPositionCount(2);
  line.SetPosition(0, {0, 0});
  line.SetPosition(1, {0, 4});
  line.SetPosition(5, {9, 9});  // beyond the count: ignored
  line.SetStartWidth(0.5f);
  line.SetEndWidth(0.5f);
  line.SetWidthMultiplier(2);
  line.SetStartColor(Color::red());
  line.SetEndColor(Color::blue());
  EXPECT_EQ(line.positionCount(), 2);
  EXPECT_EQ(line.GetPosition(1), Vector3(0, 4, 0));

  DrawList list = BuildDrawList(f.render, cam);
  ASSERT_EQ(list.items.size(), 1u);
  EXPECT_EQ(list.items[0].texture.kind, TextureKind::None);  // no picture: plain colour
  ASSERT_EQ(list.items[0].vertexCount, 6u);
  EXPECT_EQ(list.vertices[0].position, Vector2(0.5f, 0));  // world points, one unit wide
  EXPECT_EQ(list.vertices[0].color, Color::red());
  EXPECT_EQ(list.vertices[2].position, Vector2(-0.5f, 4));
  EXPECT_EQ(list.vertices[2].color, Color::blue());

  line.SetUseWorldSpace(false);  // now the points follow the object at x = 10
  list = BuildDrawList(f.render, cam);
  EXPECT_EQ(list.vertices[0].position, Vector2(10.5f, 0));

  line.SetWidthMultiplier(0);  // an animation that closes the laser hides it
  EXPECT_TRUE(BuildDrawList(f.render, cam).items.empty());
  line.SetWidthMultiplier(1);
  line.material().SetMainTexture("Laser_Red");
  line.material().SetMainTextureOffset({0.3f, 0});
  list = BuildDrawList(f.render, cam);
  EXPECT_EQ(list.items[0].texture.name, "Laser_Red");
}

TEST(TrailRendererTest, FollowsTheObjectForgetsOldPointsAndClears) {
  testing::RenderFixture f;
  auto& trail = f.Add<TrailRenderer>("trail", {0, 0});
  trail.SetTime(0.5f);
  trail.SetMinVertexDistance(0.1f);
  for (int i = 0; i < 20; ++i) {
    trail.transform().SetPosition({0, 0.06f * i});  // a point every other frame
    f.Frames(1);
  }
  EXPECT_EQ(trail.positionCount(), 10);
  EXPECT_NEAR(trail.GetPosition(1).y, 0.12f, 1e-5f);

  f.Frames(40);  // standing still: the points age away but the one at the object
  EXPECT_LE(trail.positionCount(), 1);

  for (int i = 0; i < 5; ++i) {
    trail.transform().SetPosition({1.f * i, 0});
    f.Frames(1);
  }
  EXPECT_GT(trail.positionCount(), 3);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
  trail.SetEmitting(false);
  trail.transform().SetPosition({9, 9});
  f.Frames(1);
  EXPECT_EQ(trail.positionCount(), 0);
}

}  // namespace
}  // namespace engine
