/*
 * Polls a circle around its position each frame instead of waiting for trigger contacts; a bullet
 * it clears is still reported.
 */
#include "game/ship_weapons/ships/Kunai.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"

void Kunai::Update() {
  const engine::Vector3 at = transform().position();
  for (engine::Collider2D* other : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kReach, layerMask)) {
    if (!other) continue;
    BulletClearing::RevokeEnemyBullet(*other);
    if (onCollision) onCollision(&other->gameObject());
  }
}
