#pragma once
// Test helper: vectors (and lists of points) compared component by component within a
// tolerance, judged as EXPECT_NEAR judges one number. Failures print both sides.
//
//   EXPECT_TRUE(Near(transform.position(), {0, 1}, 1e-4f)) << "after the turn";
//   EXPECT_TRUE(Near<Vector2>(transform.position(), aim, 1e-3f));  // x and y only
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <concepts>
#include <cstddef>
#include <limits>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace engine::testing {

template <class V>
concept ComparedByComponents = std::same_as<V, Vector2> || std::same_as<V, Vector3>;

inline std::array<float, 2> Components(Vector2 v) { return {v.x, v.y}; }
inline std::array<float, 3> Components(Vector3 v) { return {v.x, v.y, v.z}; }

template <ComparedByComponents V>
std::string Describe(V v) {
  std::ostringstream out;
  out.precision(std::numeric_limits<float>::max_digits10);
  const char* separator = "(";
  for (float component : Components(v)) {
    out << separator << component;
    separator = ", ";
  }
  out << ")";
  return out.str();
}

// Every component of `actual` within `tolerance` of the same one of `expected` (a NaN never
// is). `expected` takes the type of `actual`, so a braced {x, y} works on either side.
template <ComparedByComponents V>
::testing::AssertionResult Near(V actual, std::type_identity_t<V> expected, double tolerance) {
  const auto got = Components(actual);
  const auto want = Components(expected);
  for (std::size_t i = 0; i < got.size(); ++i) {
    if (!(std::abs(static_cast<double>(got[i]) - static_cast<double>(want[i])) <= tolerance)) {
      return ::testing::AssertionFailure()
             << Describe(actual) << " is not within " << tolerance << " of " << Describe(expected);
    }
  }
  return ::testing::AssertionSuccess();
}

// Two point lists of the same length, point by point; a failure names the first point off.
template <ComparedByComponents V>
::testing::AssertionResult Near(const std::vector<V>& actual, const std::vector<V>& expected, double tolerance) {
  if (actual.size() != expected.size()) {
    return ::testing::AssertionFailure() << actual.size() << " points where " << expected.size() << " were expected";
  }
  for (std::size_t k = 0; k < actual.size(); ++k) {
    if (::testing::AssertionResult point = Near(actual[k], expected[k], tolerance); !point) {
      return ::testing::AssertionFailure() << "point " << k << ": " << point.message();
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace engine::testing
