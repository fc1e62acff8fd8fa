/*
 * Evaluates one fixed four-key curve at a table of times, in both interpolation modes, and checks
 * a keyless curve on its own. Each row's name serves both as the test's suffix and as the text
 * printed for a failing case.
 */
#include "engine/anim/AnimationCurve.h"

#include <gtest/gtest.h>

namespace engine::anim {
namespace {

struct CurveCase {
  const char* name;
  CurveInterpolation interpolation;
  float time;
  float expected;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class AnimationCurveTest : public ::testing::TestWithParam<CurveCase> {};

// Keys: 0 -> 1, 1 -> 3, 1 -> 10 (a jump at 1), 2 -> 0.
TEST_P(AnimationCurveTest, Evaluates) {
  const CurveCase& c = GetParam();
  // At 0.25 the segment runs from 1 to 3, so 1 + 2 * 0.25 = 1.5. At 1.5 it starts at the later key
  // of the jump, so 10 - 10 * 0.5 = 5.
  AnimationCurve curve({{0, 1}, {1, 3}, {1, 10}, {2, 0}}, c.interpolation);
  EXPECT_FLOAT_EQ(curve.Evaluate(c.time), c.expected);
}

// The names become test names, so they must be unique and hold no spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, AnimationCurveTest,
                         ::testing::Values(CurveCase{"BeforeFirstKeyHoldsIt", CurveInterpolation::Linear, -5, 1},
                                           CurveCase{"LinearBetweenKeys", CurveInterpolation::Linear, 0.25f, 1.5f},
                                           CurveCase{"OnAJumpTakesTheLaterKey", CurveInterpolation::Linear, 1, 10},
                                           CurveCase{"LinearAfterAJump", CurveInterpolation::Linear, 1.5f, 5},
                                           CurveCase{"AfterLastKeyHoldsIt", CurveInterpolation::Linear, 9, 0},
                                           CurveCase{"ConstantHoldsUntilTheNextKey", CurveInterpolation::Constant,
                                                     0.99f, 1},
                                           CurveCase{"ConstantOnAKey", CurveInterpolation::Constant, 2, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(AnimationCurve, EmptyCurveIsZero) { EXPECT_EQ(AnimationCurve().Evaluate(3), 0); }

}  // namespace
}  // namespace engine::anim
