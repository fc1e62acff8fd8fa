/*
 * Runs a circular zone that hits, stuns and clears bullets every frame until its time is up.
 * SetZone opens it and stores the hit callback, Update scans the circle and starts the closing,
 * and IEHide shrinks the object before it goes to the pool. The scan uses radiusAttack and not the
 * scale, so the zone keeps its full reach while it shrinks.
 */
#include "game/ship_weapons/ships/Player21AttackZone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/IBullet.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {
constexpr float kCircleScalePerUnit = 0.125f;  // the drawn circle is 8 units across at scale 1
constexpr float kShrinkRate = 10;
}  // namespace

void Player21AttackZone::SetZone(float radius, float duration, std::function<void(engine::GameObject*)> onHit) {
  actived = true;
  timeToHide = static_cast<float>(engine::Time::time()) + duration;
  transform().SetParent(nullptr);
  transform().SetLocalScale(engine::Vector3::one());
  radiusAttack = radius;
  onHitEnemy = std::move(onHit);
  if (transform().childCount() > 0) {
    const float s = radius * kCircleScalePerUnit;
    transform().GetChild(0)->SetLocalScale({s, s, s});
  }
  gameObject().SetActive(true);
  // Stops a shrink left from an earlier closing, which would otherwise go on and send the reopened
  // zone to the pool.
  StopAllRoutines();
}

bool Player21AttackZone::IsOut() const { return gameObject().activeInHierarchy(); }

void Player21AttackZone::Hide() {
  if (gameObject().activeInHierarchy()) StartRoutine(IEHide());
  else PoolingManager::PoolObject(&gameObject());
}

void Player21AttackZone::Update() {
  if (actived && static_cast<float>(engine::Time::time()) > timeToHide) {
    // Cleared first so that the timer starts one closing and not a new one each frame.
    actived = false;
    Hide();
  }
  const engine::Vector3 at = transform().position();
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, radiusAttack, allLayers)) {
    if (!collider) continue;
    if (IsInLayerMask(collider->gameObject(), bulletLayers)) {
      IBullet* bullet = collider->gameObject().GetComponent<IBullet>();
      if (bullet && bullet->GetBulletForce() == BulletForceType::Enemy) bullet->Revoke();
      continue;
    }
    Obj_Collider* adapter = Obj_Collider::Of(*collider);
    if (!adapter) continue;
    // Called per collider and per frame, so an enemy with two colliders inside is hit twice in a
    // frame.
    if (onHitEnemy) onHitEnemy(&collider->gameObject());
    if (IStun* stun = adapter->GetIStun()) stun->Stun(kStunSeconds);
  }
}

engine::Routine Player21AttackZone::IEHide() {
  while (transform().localScale().x > 0) {
    const engine::Vector3 scale = transform().localScale();
    const float length = scale.magnitude();
    const float step = kShrinkRate * engine::Time::deltaTime();
    // The rate is taken off the vector's length, about 1.73 at scale 1, so closing takes some 0.17
    // s. A last step longer than what is left gives zero, since a negative scale would turn the
    // zone inside out.
    transform().SetLocalScale(length <= step ? engine::Vector3{} : scale * ((length - step) / length));
    co_await engine::NextFrame{};
  }
  PoolingManager::PoolObject(&gameObject());
}
