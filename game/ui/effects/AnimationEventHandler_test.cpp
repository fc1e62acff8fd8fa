/*
 * Sends clip event names to an object through the method registry, as opposed to calling the
 * methods directly, and checks that the matching component reacts. This covers the registrations
 * made in the components' own source files.
 */
#include "game/ui/effects/AnimationEventHandler.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/ui/effects/Animation_Events.h"
#include "game/ui/effects/Follower.h"
#include "game/ui/effects/GunAnimEvent.h"

namespace {

using engine::MethodRegistry;

// Clip events reach these sinks by name only; each name must be taken.
TEST(AnimationEventSinks, ClipEventsByNameReachTheirHandlers) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& object = engine::GameObject::Create("Boss");
  int ended = 0, shots = 0;
  object.AddComponent<AnimationEventHandler>().endedEvent.AddListener([&] { ++ended; });
  object.AddComponent<GunAnimEvent>().shootEvent.AddListener([&] { ++shots; });
  // SetOff has no effect to observe, so the result of Send is the only sign that the name was
  // taken.
  object.AddComponent<Animation_Events>();

  EXPECT_TRUE(MethodRegistry::Send(object, "OnEnded"));
  EXPECT_TRUE(MethodRegistry::Send(object, "Shoot"));
  // Sent twice to show that a listener stays attached and runs once per event.
  EXPECT_TRUE(MethodRegistry::Send(object, "Shoot"));
  EXPECT_TRUE(MethodRegistry::Send(object, "SetOff"));
  EXPECT_EQ(ended, 1);
  EXPECT_EQ(shots, 2);
}

TEST(AnimationEventSinks, FollowerSwitchesItsScriptOffAndOn) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& object = engine::GameObject::Create("Drone");
  auto& followed = object.AddComponent<AnimationEventHandler>();
  object.AddComponent<Follower>().script = followed;

  // The names read from the follower's side: OnFollower disables the followed script, and
  // OffFollower enables it again.
  EXPECT_TRUE(MethodRegistry::Send(object, "OnFollower"));
  EXPECT_FALSE(followed.enabled());
  EXPECT_TRUE(MethodRegistry::Send(object, "OffFollower"));
  EXPECT_TRUE(followed.enabled());
}

}  // namespace
