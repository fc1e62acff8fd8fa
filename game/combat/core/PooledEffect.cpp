/*
 * Takes an object from the pool at the given point and activates it if there is one.
 */
#include "game/combat/core/PooledEffect.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/PoolingManager.h"

void ShowPooledEffect(int id, engine::Vector3 at) {
  if (engine::GameObject* effect = PoolingManager::GetObject(id, at)) effect->SetActive(true);
}
