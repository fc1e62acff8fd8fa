/*
 * Fires a pooled bullet: fetch it, place it, then arm and activate it in the order the bullet asks
 * for.
 */
#include "game/ship/core/AllyShot.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"

bool LaunchAllyBullet(int poolId, engine::Vector3 at, float angle, const AllyShot& shot) {
  engine::GameObject* object = PoolingManager::GetObject(poolId);
  IBullet* bullet = object ? object->GetComponent<IBullet>() : nullptr;
  if (!bullet) return false;
  object->transform().SetPosition(at);
  object->transform().SetEulerAngles({0, 0, angle});
  const bool activateFirst = bullet->ActivatesBeforeArming();
  // Exactly one of the two SetActive calls runs; bullets that do not ask for early activation are
  // fully armed before they appear.
  if (activateFirst) object->SetActive(true);
  bullet->SetBullet(BulletForceType::Ally, {}, shot.targetLayer, shot.speed, shot.lifetime, angle, shot.onHit,
                    shot.onEnd, shot.throughShield);
  if (!activateFirst) object->SetActive(true);
  return true;
}
