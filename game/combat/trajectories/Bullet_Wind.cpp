/*
 * Each trigger contact with a new object in the target layers is stored, reported and shown as
 * lost alpha, until the last permitted one ends the shot through the end callback. Arming empties
 * the count and the list and restores the alpha, so a pooled bullet starts fresh.
 */
#include "game/combat/trajectories/Bullet_Wind.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/core/LayerTest.h"

void Bullet_Wind::OnSetBullet() {
  SingleHitBullet::OnSetBullet();
  targetCount = 0;
  listEnemies.clear();
  UpdateBulletState();
}

void Bullet_Wind::Update() {
  transform().SetPosition(transform().position() +
                          transform().up() * (bulletInfo.startSpeed * engine::Time::deltaTime()));
}

void Bullet_Wind::OnTriggerEnter2D(engine::Collider2D& col) {
  engine::GameObject& touched = col.gameObject();
  if (collided || !IsInLayerMask(touched, layerMask())) return;
  if (Reported(touched) || targetCount >= targetMaxCount) return;
  // Counted and listed before the callback runs, so the same object touched again from inside it
  // is already refused.
  ++targetCount;
  listEnemies.emplace_back(touched);
  OnCollide(col);
  UpdateBulletState();
  if (targetCount != targetMaxCount) return;
  // OnCollide leaves the callback in place for the next target, so it is dropped here after the
  // last.
  onCollision = nullptr;
  collided = true;
  OnDestroyed();
}

void Bullet_Wind::OnCollide(engine::Collider2D& hit) {
  if (onCollision) onCollision(&hit.gameObject(), transform().position());
}

bool Bullet_Wind::Reported(const engine::GameObject& object) const {
  return std::any_of(listEnemies.begin(), listEnemies.end(),
                     [&object](const engine::Ref<engine::GameObject>& seen) { return seen == &object; });
}

void Bullet_Wind::UpdateBulletState() {
  if (!bltRenderer) return;
  // With three targets the alpha runs 1, 2/3, 1/3 and then 0.1, because nothing is left.
  const float left =
      targetMaxCount > 0 ? static_cast<float>(targetMaxCount - targetCount) / static_cast<float>(targetMaxCount) : 0.f;
  engine::Color color = bltRenderer->color();
  color.a = left > 0 ? left : kLeastAlpha;
  bltRenderer->SetColor(color);
}
