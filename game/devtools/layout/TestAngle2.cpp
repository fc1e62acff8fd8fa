/*
 * Redraws the line to the target and logs its zone on every update that has a target; the zone
 * calculation is static and keeps no state.
 */
#include "game/devtools/layout/TestAngle2.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "game/devtools/layout/GizmoLine.h"

int TestAngle2::GetZoneAttackIndex(engine::Vector3 pointCenter, engine::Vector3 pointTarget, int deviceCount) {
  const engine::Vector2 toTarget{pointTarget.x - pointCenter.x, pointTarget.y - pointCenter.y};
  // Vector2::Angle is unsigned, 0 to 180, so it cannot tell above from below; the next step does
  // that. A target 45 degrees below +x gives 45, then 360 - 45 = 315, which is zone 10.
  float angle = toTarget.magnitude() < 1e-15f ? 0 : engine::Vector2::Angle(toTarget, engine::Vector2(1, 0));
  if (pointTarget.y < pointCenter.y) angle = 360 - angle;
  // Zones are 30 degrees wide whatever deviceCount is: 4 zones cover 0 to 120, and an angle of
  // exactly 360 falls outside even 12.
  for (int i = 0; i < deviceCount; ++i)
    if (30.f * static_cast<float>(i) <= angle && angle < 30.f * static_cast<float>(i + 1)) return i;
  return -1;
}

void TestAngle2::Awake() { line_ = &devtools::AddGizmoLine(gameObject()); }

void TestAngle2::Update() {
  engine::Transform* aim = target.get();
  if (!aim || !line_) return;
  const engine::Vector3 ends[] = {transform().position(), aim->position()};
  devtools::SetGizmoLine(*line_, ends, engine::Color::white());
  engine::Log::Info(std::to_string(GetZoneAttackIndex(ends[0], ends[1], kZones)));
}
