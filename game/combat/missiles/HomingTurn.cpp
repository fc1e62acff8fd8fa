/*
 * Blends a shot's rotation toward a target and measures its turn since launch, keeping no state,
 * so callers hold the rates and limits.
 */
#include "game/combat/missiles/HomingTurn.h"

#include "engine/core/Transform.h"

namespace Astrapod::Bullet {

void TurnToward(engine::Transform& shot, engine::Vector3 target, float factor) {
  const engine::Vector3 self = shot.position();
  const engine::Vector2 toTarget{target.x - self.x, target.y - self.y};
  const float lengths = toTarget.magnitude();  // times the up axis' length, 1
  const float l = lengths < 1e-15f ? 0.f : engine::Vector2::Angle(toTarget, {0, 1});
  // Angle is unsigned, so the side comes from x: right is a negative rotation, and a target
  // straight below gives +180.
  const engine::Quaternion wanted = engine::Quaternion::Euler(0, 0, target.x > self.x ? -l : l);
  shot.SetRotation(engine::Quaternion::Lerp(shot.rotation(), wanted, factor));
}

bool IsMaxAngleLerp(engine::Quaternion launch, engine::Quaternion current, float maxLerpValue) {
  return maxLerpValue > 0 && engine::Quaternion::Angle(launch, current) >= maxLerpValue;
}

}  // namespace Astrapod::Bullet
