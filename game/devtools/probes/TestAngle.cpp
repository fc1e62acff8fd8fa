/*
 * Measures the turn from the rotation stored on enabling; disabling cancels the repeating log, so
 * enabling again does not stack a second one.
 */
#include "game/devtools/probes/TestAngle.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/devtools/overlays/FixedText.h"

float TestAngle::AngleBetween(engine::Quaternion a, engine::Quaternion b) {
  if (a == b) return 0;
  // Rounding can push the dot product above 1, where acos gives NaN.
  const float dot = std::min(std::fabs(engine::Quaternion::Dot(a, b)), 1.f);
  return 2 * std::acos(dot) * 57.29578f;
}

void TestAngle::OnEnable() {
  start_ = transform().rotation();
  InvokeRepeating(&TestAngle::LogAngle, 1, 1);
}

void TestAngle::OnDisable() { CancelInvoke(&TestAngle::LogAngle); }

void TestAngle::LogAngle() {
  engine::Log::Info(devtools::GeneralText(AngleBetween(start_, transform().rotation()), 7));
}
