/*
 * Checks the maths helpers on small cases with known answers, concentrating on wrap-around,
 * clamping, ties and the order of Euler axes.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Math, RoundingIsHalfToEven) {
  // Ties on both sides of zero, where half-away-from-zero would give 1 for 0.5 and 3 for 2.5; the
  // last two are ordinary rounding.
  const struct {
    float in;
    int out;
  } cases[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {3.5f, 4}, {-0.5f, 0}, {-1.5f, -2}, {2.4f, 2}, {2.6f, 3}};
  for (const auto& c : cases) EXPECT_EQ(Mathf::RoundToInt(c.in), c.out) << c.in;
}

TEST(Math, AngleHelpers) {
  const struct {
    float a, b, t, lerp;
  } lerps[] = {{350, 10, 0.5f, 360}, {10, 350, 0.5f, 0}, {0, 90, 2, 90}, {-170, 170, 0.5f, -180}};
  for (const auto& c : lerps) EXPECT_NEAR(Mathf::LerpAngle(c.a, c.b, c.t), c.lerp, 1e-4f) << c.a << "->" << c.b;

  EXPECT_NEAR(Mathf::DeltaAngle(350, 10), 20, 1e-4f);
  EXPECT_NEAR(Mathf::DeltaAngle(10, 350), -20, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 5), 355, 1e-4f);
  EXPECT_NEAR(Mathf::MoveTowardsAngle(350, 10, 50), 10, 1e-4f);
  EXPECT_NEAR(Vector2::Angle({1, 0}, {0, -1}), 90, 1e-4f);  // unsigned
  EXPECT_NEAR(Vector2::SignedAngle({1, 0}, {0, -1}), -90, 1e-4f);
}

TEST(Math, MoveTowardsStopsAtTheTarget) {
  EXPECT_EQ(Mathf::MoveTowards(0, 1, 0.3f), 0.3f);
  EXPECT_EQ(Mathf::MoveTowards(0, 1, 5), 1);
  // The distance is 5, so a step of 10 must land exactly on the target, while a step of 1 covers a
  // fifth of it.
  EXPECT_EQ(Vector2::MoveTowards({0, 0}, {3, 4}, 10), Vector2(3, 4));
  Vector2 step = Vector2::MoveTowards({0, 0}, {3, 4}, 1);
  EXPECT_NEAR(step.x, 0.6f, 1e-6f);
  EXPECT_NEAR(step.y, 0.8f, 1e-6f);
}

TEST(Math, EulerRoundTripsAndRotatesInTheAuthoredOrder) {
  const Vector3 cases[] = {{0, 0, 90}, {0, 0, 270}, {30, 0, 0}, {0, 45, 0}, {10, 20, 30}, {80, 200, 300}};
  for (Vector3 e : cases) {
    Quaternion q = Quaternion::Euler(e);
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    // Rotations are compared, since different Euler triples can describe the same one. Angle
    // returns either 0 or at least about 0.16, so this bound really demands 0.
    EXPECT_LT(Quaternion::Angle(q, back), 0.05f) << e.x << "," << e.y << "," << e.z;
  }
  Vector3 up = Quaternion::Euler(0, 0, 90) * Vector3::up();  // counter-clockwise: up turns to the left
  EXPECT_NEAR(up.x, -1, 1e-5f);
  EXPECT_NEAR(up.y, 0, 1e-5f);
  // A turn of 270 is also -90, and Angle must report the shorter one.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::identity(), Quaternion::Euler(0, 0, 270)), 90, 1e-3f);
}

TEST(Math, NlerpTakesTheShorterArc) {
  // These two have a negative dot; without the sign flip in Lerp the midpoint would be 180 instead
  // of 0.
  Quaternion a = Quaternion::Euler(0, 0, 350), b = Quaternion::Euler(0, 0, 10);
  EXPECT_NEAR(Quaternion::Lerp(a, b, 0.5f).eulerAngles().z, 0, 1e-3f);
}

TEST(Math, HtmlColours) {
  Color c;
  ASSERT_TRUE(Color::TryParseHtml("#FF800080", c));
  EXPECT_NEAR(c.g, 128 / 255.f, 1e-6f);
  EXPECT_NEAR(c.a, 128 / 255.f, 1e-6f);
  ASSERT_TRUE(Color::TryParseHtml("yellow", c));
  // Five digits fail the length check; the next text has a valid length and fails on the letter G.
  EXPECT_FALSE(Color::TryParseHtml("#12345", c));
  EXPECT_FALSE(Color::TryParseHtml("#GG0000", c));
}

}  // namespace
}  // namespace engine
