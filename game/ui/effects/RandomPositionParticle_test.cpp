/*
 * Records the frames at which the particle holder moves over six seconds, then checks the places
 * and the spacing.
 */
#include "game/ui/effects/RandomPositionParticle.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/ParticleSystem.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

TEST(RandomPositionParticle, SparklesInsideItsRectangleEvery1Point6RealSeconds) {
  engine::testing::HeadlessEngine run;
  engine::GameObject& area = engine::GameObject::Create("Sparkles");
  area.transform().SetPosition({1, 1, 5});
  engine::GameObject& holder = engine::GameObject::Create("Holder");
  // Far outside the rectangle, so the first move is sure to show.
  holder.transform().SetPosition({50, 50, 50});
  auto& system = holder.AddComponent<engine::ParticleSystem>();
  // Otherwise the system could be playing before the component's first Play.
  system.main().playOnAwake = false;
  system.main().loop = false;
  system.main().duration = 0.1f;
  auto& sparkle = area.AddComponent<RandomPositionParticle>();
  sparkle.parentParticle = holder.transform();
  sparkle.allParticles = {system};
  sparkle.rx = 2;
  sparkle.ry = 0.5f;
  // With game time stopped, moves can come from real-time waits alone.
  run.world.time().SetTimeScale(0);

  std::vector<int> moves;  // frames at which the holder moved
  engine::Vector3 last = holder.transform().position();
  for (int frame = 1; frame <= 6 * 60; ++frame) {
    run.Frames(1);
    const engine::Vector3 at = holder.transform().position();
    if (at == last) continue;
    moves.push_back(frame);
    last = at;
    EXPECT_LE(std::fabs(at.x - 1), 2);
    EXPECT_LE(std::fabs(at.y - 1), 0.5f);
    EXPECT_EQ(at.z, 0);
    EXPECT_TRUE(system.isPlaying());
  }
  // A first move at t within 0..1 s is followed by t + 1.6, t + 3.2 and t + 4.8; t + 6.4 falls
  // after the six seconds.
  ASSERT_EQ(moves.size(), 4u);
  EXPECT_LE(moves[0], 61) << "the first within a second";
  // 1.6 s × 60 frames = 96, give or take one frame for rounding.
  for (std::size_t i = 1; i < moves.size(); ++i) EXPECT_NEAR(moves[i] - moves[i - 1], 96, 1);
}

}  // namespace
