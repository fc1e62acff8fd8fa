/*
 * Runs the same checks on both random sources: the bounds of their ranges, and that a seed fixes
 * the sequence.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

// The game's source and the quick one reseeded at each particle play draw by the same rules.
template <class R>
struct RandomTest : ::testing::Test {};
using Sources = ::testing::Types<Random, QuickRandom>;
TYPED_TEST_SUITE(RandomTest, Sources);

TYPED_TEST(RandomTest, IntegerRangesExcludeTheTopAndFloatRangesReachBothEnds) {
  TypeParam r(7);
  bool sawLow = false;
  for (int i = 0; i < 2000; ++i) {
    int v = r.Range(3, 6);
    ASSERT_GE(v, 3);
    ASSERT_LT(v, 6);
    sawLow |= v == 3;
    float f = r.Range(-1.f, 1.f);
    ASSERT_GE(f, -1.f);
    ASSERT_LE(f, 1.f);
  }
  EXPECT_TRUE(sawLow);
  // An empty or reversed range gives back its first argument.
  EXPECT_EQ(r.Range(5, 5), 5);
  EXPECT_EQ(r.Range(5, 2), 5);
}

TYPED_TEST(RandomTest, SameSeedSameSequenceAndReseedingStartsItAgain) {
  TypeParam a(42), b(42), other(43);
  std::vector<int> first;
  int same = 0;
  for (int i = 0; i < 100; ++i) {
    first.push_back(a.Range(0, 1000));
    ASSERT_EQ(first.back(), b.Range(0, 1000));
    // Independent draws from 1000 values agree about once in 1000, so fewer than 10 matches in 100
    // leaves ample room for chance.
    same += first.back() == other.Range(0, 1000);
  }
  EXPECT_LT(same, 10) << "another seed gives another sequence";
  // After 100 draws, reseeding must leave nothing of the old state behind.
  a.Seed(42);
  for (int expected : first) ASSERT_EQ(a.Range(0, 1000), expected);
}

}  // namespace
}  // namespace engine
