/*
 * Checks the returned lengths and that two draws differ.
 */
#include "engine/services/crypto/RandomBytes.h"

#include <gtest/gtest.h>

namespace engine::crypto {
namespace {

TEST(RandomBytes, GivesTheCountAskedAndFreshBytesEachCall) {
  EXPECT_EQ(RandomBytes(0), Bytes{});
  const auto first = RandomBytes(32);
  const auto second = RandomBytes(32);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->size(), 32u);
  // Equal draws of 32 random bytes are too unlikely to matter.
  EXPECT_NE(*first, *second);
}

}  // namespace
}  // namespace engine::crypto
