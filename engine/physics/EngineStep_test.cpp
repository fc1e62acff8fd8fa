#include <gtest/gtest.h>

#include "engine/physics/PhysicsTestSupport.h"
#include "engine/physics/PhysicsWorld2D.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

using engine::testing::AddCircle;
using engine::testing::ContactLog;
using engine::testing::HeadlessEngine;
using engine::testing::NoticeLog;
using engine::testing::Placed;

// Moves its object into the other one in its first physics step and logs the frame phases.
class Mover : public Component {
 public:
  explicit Mover(NoticeLog& log) : log_(log) {}
  void FixedUpdate() override {
    log_.push_back("FixedUpdate");
    transform().SetPosition({0, 0});
  }
  void Update() override { log_.push_back("Update"); }

 private:
  NoticeLog& log_;
};

TEST(EngineStep, ContactNoticesFollowFixedUpdateInTheSamePhysicsStep) {
  HeadlessEngine h;
  NoticeLog log;
  AddCircle(Placed("target", {0, 0}), 0.5f, true);
  GameObject& mover = Placed("mover", {5, 0});
  AddCircle(mover, 0.5f, true);
  mover.AddComponent<Mover>(log);
  mover.AddComponent<ContactLog>(log);
  h.Frames(2);  // 2/60 s: the first physics step falls in frame 2
  EXPECT_EQ(log, (NoticeLog{"Update", "FixedUpdate", "mover:TriggerEnter target", "Update"}));
}

// Pooled objects are switched on and queried within one frame.
class SpawnAndLook : public Component {
 public:
  void Update() override {
    if (done) return;
    done = true;
    GameObject& spawned = Placed("spawned", {3, 3});
    AddCircle(spawned, 0.5f);
    found = PhysicsWorld2D::Current().OverlapPoint({3, 3}) == spawned.GetComponent<Collider2D>();
  }
  bool done = false, found = false;
};

TEST(EngineStep, ColliderEnabledDuringAFrameIsFoundByQueriesOfThatFrame) {
  HeadlessEngine h;
  AddCircle(Placed("other", {-3, -3}), 0.5f);
  h.Frames(3);
  EXPECT_EQ(PhysicsWorld2D::Of(h.world).OverlapPoint({-3, -3})->name(), "other");
  auto& spawner = GameObject::Create("spawner").AddComponent<SpawnAndLook>();
  h.Frames(1);
  EXPECT_TRUE(spawner.found);
}

}  // namespace
}  // namespace engine
