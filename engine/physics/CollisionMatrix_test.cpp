/*
 * Checks the matrix through its public calls: a change shows from both sides of a pair, masks read
 * back as set, and bad layer numbers log errors.
 */
#include "engine/physics/CollisionMatrix.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

TEST(CollisionMatrix, IgnoringIsSymmetricAndMasksRoundTrip) {
  CollisionMatrix m;
  EXPECT_TRUE(m.Collides(3, 7));
  m.IgnoreLayerCollision(3, 7);
  EXPECT_FALSE(m.Collides(3, 7));
  EXPECT_FALSE(m.Collides(7, 3));
  EXPECT_TRUE(m.GetIgnoreLayerCollision(7, 3));
  EXPECT_EQ(m.GetLayerCollisionMask(3), ~(1u << 7));
  m.IgnoreLayerCollision(7, 3, false);
  EXPECT_TRUE(m.Collides(3, 7));

  m.SetLayerCollisionMask(31, (1u << 0) | (1u << 31));
  EXPECT_EQ(m.GetLayerCollisionMask(31), (1u << 0) | (1u << 31));
  EXPECT_TRUE(m.Collides(0, 31));
  EXPECT_FALSE(m.Collides(5, 31));  // and the other rows follow
  EXPECT_TRUE(m.Collides(5, 6));
}

TEST(CollisionMatrix, LayersOutsideTheRangeAreRefusedWithAnError) {
  int errors = 0;
  LogSink previous = Log::SetSink([&](LogLevel level, std::string_view) { errors += level == LogLevel::Error; });
  CollisionMatrix m;
  m.IgnoreLayerCollision(32, 0);
  m.IgnoreLayerCollision(-1, 0);
  // The old sink goes back before the checks, because the lambda refers to a local counter.
  Log::SetSink(previous);
  EXPECT_EQ(errors, 2);
  // Layer 0 was the valid half of both refused calls, so its row must be untouched as well.
  for (int layer = 0; layer < kLayerCount; ++layer) EXPECT_EQ(m.GetLayerCollisionMask(layer), kAllLayers);
}

}  // namespace
}  // namespace engine
