/*
 * Objects off the mask are ignored; an enemy bullet is cleared first and then still reported to
 * the callback.
 */
#include "game/ship_weapons/shared/Saw_Physics.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/LayerTest.h"

void Saw_Physics::OnTriggerStay2D(engine::Collider2D& other) {
  if (!IsInLayerMask(other.gameObject(), layerMask)) return;
  BulletClearing::RevokeEnemyBullet(other);
  if (onCollision) onCollision(&other.gameObject());
}
