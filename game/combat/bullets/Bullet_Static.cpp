/*
 * Turns the first accepted contact into one hit: callback, then effect, then pool. collided blocks
 * further contacts until OnEnable clears it for the next use.
 */
#include "game/combat/bullets/Bullet_Static.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/LayerTest.h"

void Bullet_Static::OnEnable() { collided = false; }

void Bullet_Static::OnTriggerEnter2D(engine::Collider2D& col) {
  if (!IsInLayerMask(col.gameObject(), layerMask()) || collided) return;
  // Tested before collided is set, so passing a shield does not use up the one hit.
  if (igroneShieldCollider && col.CompareTag("Shield")) return;
  collided = true;
  OnCollide(col);
  DestroyedEffect(&col.gameObject(), transform().position());
  ReturnToPool();
}

void Bullet_Static::OnCollide(engine::Collider2D& hit) {
  if (!onCollision) return;
  // Emptied before the call, so a new onCollision assigned by the callback itself is not wiped
  // afterwards.
  BulletCallback call = std::move(onCollision);
  onCollision = nullptr;
  call(&hit.gameObject(), transform().position());
}

void Bullet_Static::DestroyedEffect(engine::GameObject* /*fxParent*/, engine::Vector3 fxPosition) {
  ShowPooledEffect(fxDestroyIndex, fxPosition);
}
