/*
 * Moves toward the centre each frame, never past it, then reports its end and returns to the pool.
 */
#include "game/combat/bullets/Bullet_EMP.h"

#include <utility>

#include "engine/core/World.h"

void Bullet_EMP::OnSetBullet() { destroyPosition = {0, 0, transform().position().z}; }

void Bullet_EMP::Update() {
  const engine::Vector3 at = engine::Vector3::MoveTowards(transform().position(), destroyPosition,
                                                          bulletInfo.startSpeed * engine::Time::deltaTime());
  transform().SetPosition(at);
  // The exact comparison relies on MoveTowards landing on the target itself, not merely near it.
  const bool arrived = at.x == 0 && at.y == 0;
  if (!arrived && bulletInfo.startSpeed > 0) return;
  if (onDestroy) {
    BulletCallback call = std::move(onDestroy);
    onDestroy = nullptr;
    call(&gameObject(), at);
  }
  ReturnToPool();
}
