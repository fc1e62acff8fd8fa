/*
 * A shot ends here by a contact or by leaving the border, and both ways finish in ReturnToPool.
 * Each callback is emptied as it is used, so neither can run twice for one shot. Arming clears
 * `collided`, without which a reused bullet would ignore its contacts.
 */
#include "game/combat/trajectories/SingleHitBullet.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/bullets/BulletScreen.h"
#include "game/combat/core/LayerTest.h"

void SingleHitBullet::OnSetBullet() { collided = false; }

const std::array<float, 4>& SingleHitBullet::destroyBorder() {
  BulletScreen::FollowScreenBottom(border, belowScreen_);
  return border;
}

bool SingleHitBullet::IsOutScreen() { return BulletScreen::IsOutside(destroyBorder(), transform().position()); }

void SingleHitBullet::FixedUpdate() {
  if (!IsOutScreen()) return;
  if (atBorder_ == AtBorder::End) OnDestroyed();
  else ReturnToPool();
}

void SingleHitBullet::OnDestroyed() {
  // The member is emptied before the call, so a callback that leads back here finds nothing to
  // run.
  if (onDestroy) std::exchange(onDestroy, nullptr)(&gameObject(), transform().position());
  ReturnToPool();
}

void SingleHitBullet::OnTriggerEnter2D(engine::Collider2D& col) {
  engine::GameObject& touched = col.gameObject();
  if (collided || !IsInLayerMask(touched, layerMask())) return;
  if (igroneShieldCollider && touched.CompareTag("Shield")) return;
  // Set before the callback, so a contact raised while it runs is refused.
  collided = true;
  OnCollide(col);
  DestroyedEffect(&touched, transform().position());
  ReturnToPool();
}

void SingleHitBullet::OnCollide(engine::Collider2D& hit) {
  if (!onCollision) return;
  // The local copy keeps the callable alive while it runs, even if it arms the bullet again.
  const BulletCallback report = std::exchange(onCollision, nullptr);
  report(&hit.gameObject(), transform().position());
}

void SingleHitBullet::DestroyedEffect(engine::GameObject* /*fxParent*/, engine::Vector3 fxPosition) {
  ShowPooledEffect(fxDestroyIndex, fxPosition);
}
