/*
 * Runs sweeping and delivery together against two boxes in a world of their own. The flame's
 * listener reads the report back while Deliver is calling it, and a ContactLog on the first box's
 * object records the notice sent the other way. The sweeps reach the second box before the first
 * and hit the first twice, so order and merging of hits both show in the result.
 */
#include "engine/physics/ParticleCollisions.h"

#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld2D.h"

namespace engine {
namespace {

using testing::AddBox;
using testing::ContactLog;
using testing::NoticeLog;
using testing::Placed;

// The flame's listener asks for the events of the object it was told about.
class FlameListener : public Component {
 public:
  explicit FlameListener(ParticleCollisionReport& report) : report_(report) {}
  void OnParticleCollision(GameObject& other) override {
    std::vector<ParticleCollisionEvent> events;
    report_.GetCollisionEvents(other, events);
    // The events are copied, so the test can check them after Deliver has returned.
    heard.push_back({other.name(), events});
  }
  std::vector<std::pair<std::string, std::vector<ParticleCollisionEvent>>> heard;

 private:
  ParticleCollisionReport& report_;
};

TEST(ParticleCollisions, EachObjectHitIsToldOnceWithItsEventsInOrderOfFirstHit) {
  World world;
  PhysicsWorld2D& physics = PhysicsWorld2D::Of(world);
  NoticeLog log;
  GameObject& first = Placed("first", {0, 3});
  AddBox(first, {2, 1});
  first.AddComponent<ContactLog>(log);
  GameObject& second = Placed("second", {4, 3});
  AddBox(second, {1, 1});
  ParticleCollisionReport report;
  GameObject& flame = Placed("flame", {0, 0});
  FlameListener& listener = flame.AddComponent<FlameListener>(report);

  const Vector3 up{0, 10, 0};
  EXPECT_FALSE(report.Sweep(physics, {-3, 0, 1}, {-3, 5, 1}, up, kAllLayers));  // misses both
  // This box spans x 3.5 to 4.5 and is hit first, so "second" leads the listener's list although
  // it was created later.
  EXPECT_TRUE(report.Sweep(physics, {4, 0, 2}, {4, 4, 2}, up, kAllLayers));
  EXPECT_TRUE(report.Sweep(physics, {0.5f, 0, 1}, {0.5f, 4, 3}, up, kAllLayers));
  // Placed puts objects on layer 0 by default, so this mask finds the box and the same path with
  // layer 4 finds nothing.
  EXPECT_TRUE(report.Sweep(physics, {-0.5f, 2, 1}, {-0.5f, 3, 1}, up, 1u << 0));
  EXPECT_FALSE(report.Sweep(physics, {-0.5f, 2, 1}, {-0.5f, 3, 1}, up, 1u << 4));
  report.Deliver(flame);

  ASSERT_EQ(listener.heard.size(), 2u);
  EXPECT_EQ(listener.heard[0].first, "second");
  EXPECT_EQ(listener.heard[1].first, "first");
  ASSERT_EQ(listener.heard[1].second.size(), 2u);
  const ParticleCollisionEvent& e = listener.heard[1].second[0];
  EXPECT_NEAR(e.intersection.x, 0.5f, 1e-5);
  EXPECT_NEAR(e.intersection.y, 2.5f, 1e-5);  // the bottom of the first box
  // The path climbs 4 in y while z goes from 1 to 3; the hit at y 2.5 gives 1 + 2 * 0.625 = 2.25.
  EXPECT_NEAR(e.intersection.z, 1 + 2 * 2.5f / 4, 1e-5);
  EXPECT_NEAR(e.normal.y, -1, 1e-5);
  EXPECT_EQ(e.velocity.y, 10);
  EXPECT_EQ(log, (NoticeLog{"first:Particle flame"}));
}

}  // namespace
}  // namespace engine
