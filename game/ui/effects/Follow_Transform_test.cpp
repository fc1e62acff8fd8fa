/*
 * Checks two components that copy positions every frame, Follow_Transform for a parallax layer and
 * Line_Connect for the ends of a line. Both tests move the sources between frames, so a component
 * that read them just once would fail.
 */
#include "game/ui/effects/Follow_Transform.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/render/LineRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/Line_Connect.h"

namespace {

using engine::GameObject;
using engine::Vector3;

TEST(Followers, AParallaxLayerTakesHalfTheTargetsHeightUnlessItsRatioSaysOtherwise) {
  engine::testing::HeadlessEngine run;
  GameObject& target = GameObject::Create("Target");
  target.transform().SetLocalPosition({2, 6, -1});
  GameObject& layer = GameObject::Create("Layer");
  auto& follow = layer.AddComponent<Follow_Transform>();
  follow.target = target.transform();
  // The default ratio of 0.5 turns the height 6 into 3 and leaves x and z alone.
  run.Frames(1);
  EXPECT_EQ(layer.transform().localPosition(), (Vector3{2, 3, -1}));
  EXPECT_EQ(follow.position, (Vector3{2, 3, -1}));

  // Changed while the component runs: 8 × 0.25 = 2 shows that the new ratio counts from the next
  // frame.
  follow.ratio = 0.25f;
  target.transform().SetLocalPosition({-4, 8, 0});
  run.Frames(1);
  EXPECT_EQ(layer.transform().localPosition(), (Vector3{-4, 2, 0}));
}

TEST(Followers, ALineKeepsItsEndsOnItsTwoPointsEveryFrame) {
  engine::testing::HeadlessEngine run;
  GameObject& a = GameObject::Create("A");
  GameObject& b = GameObject::Create("B");
  GameObject& beam = GameObject::Create("Beam");
  auto& line = beam.AddComponent<engine::LineRenderer>();
  // The line gets its two points before the first frame, and the checks read them back as indices
  // 0 and 1.
  line.SetPositionCount(2);
  auto& connect = beam.AddComponent<Line_Connect>();
  connect.lineRenderer = line;
  connect.pointA = a.transform();
  connect.pointB = b.transform();
  // Both points move between the two passes, so ends left over from the first pass would fail the
  // second.
  const std::pair<Vector3, Vector3> ends[] = {{{1, 2, 0}, {-3, 4, 0}}, {{0, -5, 1}, {6, 0, 0}}};
  for (const auto& [at, to] : ends) {
    a.transform().SetPosition(at);
    b.transform().SetPosition(to);
    run.Frames(1);
    EXPECT_EQ(line.GetPosition(0), at);
    EXPECT_EQ(line.GetPosition(1), to);
  }
}

}  // namespace
