/*
 * A routine started on enable fires one child shot per drop point, at once and then whenever
 * `rate` seconds have passed.
 */
#include "game/combat/guns/Drop_Bullet.h"

#include "engine/core/World.h"
#include "game/combat/field/Aim.h"

void Drop_Bullet::OnEnable() { StartRoutine(DropRoutine()); }

engine::Routine Drop_Bullet::DropRoutine() {
  double nextDrop = engine::Time::time();
  for (;;) {
    if (engine::Time::time() >= nextDrop) {
      Drop();
      nextDrop = engine::Time::time() + rate;
    }
    co_await engine::NextFrame{};
  }
}

void Drop_Bullet::Drop() {
  if (!parentPoints) return;
  for (engine::Transform* point : parentPoints->children()) {
    EnemyShot shot = ChildShot(point->position());
    shot.angle = combat::ZAngle(point->rotation());
    // The angle goes to the bullet when it is armed; the rotation turns its object.
    shot.rotation = point->rotation();
    shot.Fire();
  }
}
