/*
 * Runs a timed outline that acts on whatever crosses its edges. SetField places it in the world,
 * stores the two callbacks and starts the clock; Update then ends it on time and scans the edges
 * each frame. A scan revokes enemy bullets at once but gathers the other hits in lists, so that an
 * object crossing two edges is handled once per frame. Hiding goes through the animator when there
 * is one, and Off returns the object to the pool.
 */
#include "game/ship_weapons/ships/Player16TransformField.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/bullets/Bullet_Object.h"
#include "game/combat/bullets/Bullet_Transforms.h"
#include "game/combat/core/LayerTest.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {

constexpr int kLeastCorners = 2;

float Now() { return static_cast<float>(engine::Time::time()); }

template <class T>
void AddOnce(std::vector<T*>& list, T* item) {
  if (std::find(list.begin(), list.end(), item) == list.end()) list.push_back(item);
}

}  // namespace

void Player16TransformField::SetField(int rank, float duration, std::function<void(engine::Transform&)> hitEnemy,
                                      BulletCallback boostedCollided) {
  // Detached before the scale is set, so that 1 is the world scale and no parent's scale adds to
  // it. The rank's scale goes on parentScale.
  transform().SetParent(nullptr, true);
  transform().SetLocalScale({1, 1, 1});
  onHitEnemy = std::move(hitEnemy);
  onBoostedCollided = std::move(boostedCollided);
  const float scale = ScaleAt(rank);
  if (parentScale) parentScale->SetLocalScale({scale, scale, scale});
  timeToHide = Now() + duration;
  gameObject().SetActive(true);
  actived = true;
}

void Player16TransformField::HideField() {
  // A field that is up starts its animation and stays active; one without an animator, or with
  // actived already cleared, goes straight to Off.
  if (actived && anim) {
    anim->SetTrigger("Hide");
    return;
  }
  Off();
}

void Player16TransformField::Off() {
  actived = false;
  gameObject().SetActive(false);
  PoolingManager::PoolObject(&gameObject());
}

void Player16TransformField::Update() {
  if (timeToHide < Now() && actived) {
    HideField();
    // Cleared after HideField, which reads it: cleared before, the field would vanish without its
    // animation. Once false, it keeps the timer from firing again.
    actived = false;
  }
  // Tests the object and not actived, so the outline still works while the hiding animation plays.
  // After Off the object is inactive and the scan is skipped.
  if (gameObject().activeInHierarchy()) CheckObjects();
}

void Player16TransformField::CheckObjects() {
  if (!parentPoints || parentPoints->childCount() < kLeastCorners) return;
  std::vector<Bullet_Transforms*> bullets;
  std::vector<engine::Transform*> enemies;
  const std::vector<engine::Transform*>& corners = parentPoints->children();
  // Edges join neighbours and the last corner is not joined to the first: 5 corners give 4 edges.
  for (std::size_t i = 0; i + 1 < corners.size(); ++i) {
    const engine::Vector3 a = corners[i]->position(), b = corners[i + 1]->position();
    for (const engine::RaycastHit2D& hit : engine::Physics2D::LinecastAll({a.x, a.y}, {b.x, b.y}, allLayers)) {
      engine::Collider2D* crossed = hit.collider;
      if (!crossed) continue;
      engine::GameObject& object = crossed->gameObject();
      if (IsInLayerMask(object, bulletLayer)) {
        IBullet* bullet = object.GetComponent<IBullet>();
        if (!bullet) continue;
        if (bullet->GetBulletForce() == BulletForceType::Enemy) {
          bullet->Revoke();
        } else if (auto* looks = object.GetComponent<Bullet_Transforms>()) {
          AddOnce(bullets, looks);
        }
        continue;
      }
      // Whatever is outside the bullet layers counts as an enemy here, with no test of health.
      AddOnce(enemies, &crossed->transform());
    }
  }
  OnHitBullets(bullets);
  OnHitEnemies(enemies);
}

void Player16TransformField::OnHitBullets(const std::vector<Bullet_Transforms*>& listBullets) {
  for (Bullet_Transforms* looks : listBullets) {
    // A bullet already changed keeps its look and handler, though it may cross the outline on
    // several frames.
    if (looks->isChanged) continue;
    looks->Change(true);
    if (auto* bullet = looks->gameObject().GetComponent<Bullet_Object>()) bullet->onCollision = onBoostedCollided;
  }
}

void Player16TransformField::OnHitEnemies(const std::vector<engine::Transform*>& listEnemies) {
  if (!onHitEnemy) return;
  // Runs every frame for as long as the enemy is on the outline; any limit on the hit rate is up
  // to the callback.
  for (engine::Transform* enemy : listEnemies) onHitEnemy(*enemy);
}
