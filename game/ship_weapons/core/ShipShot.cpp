/*
 * Takes a pooled object by the shot's id, poses it, then hands the flight values and both
 * callbacks to its IBullet. The callbacks are moved, so they are spent once SetBullet is called.
 */
#include "game/ship_weapons/core/ShipShot.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"

engine::GameObject* ShipShot::Fire(const ShipShot& shot, BulletCallback onCollision, BulletCallback onDestroy) {
  engine::GameObject* object = PoolingManager::GetObject(shot.id);
  IBullet* bullet = object ? object->GetComponent<IBullet>() : nullptr;
  if (!bullet) return nullptr;
  object->transform().SetPosition(shot.position);
  object->transform().SetEulerAngles({0, 0, shot.angle});
  // Position and angle are set before either activation, so nothing that runs on enable finds the
  // pose of an earlier use.
  const bool activateFirst = bullet->ActivatesBeforeArming();
  if (activateFirst) object->SetActive(true);
  bullet->SetBullet(BulletForceType::Ally, shot.target, shot.targetLayer, shot.speed, shot.lifetime, shot.angle,
                    std::move(onCollision), std::move(onDestroy), shot.throughShield);
  if (!activateFirst) object->SetActive(true);
  return object;
}
