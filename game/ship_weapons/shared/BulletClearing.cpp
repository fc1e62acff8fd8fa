/*
 * Returns enemy bullets to their pool and shows a random removal effect. The two functions are
 * independent, so a caller wanting both calls both.
 */
#include "game/ship_weapons/shared/BulletClearing.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/IBullet.h"
#include "game/foundation/pool/PoolingManager.h"

namespace BulletClearing {

void RevokeEnemyBullet(engine::Collider2D& other) {
  IBullet* bullet = other.gameObject().GetComponent<IBullet>();
  // Colliders without an IBullet and bullets of another force pass through untouched.
  if (bullet && bullet->GetBulletForce() == BulletForceType::Enemy) bullet->Revoke();
}

void ShowRevokeEffect(const EffectIds& effects, engine::Vector3 position) {
  const int id = effects[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(effects.size())))];
  // When the pool gives no object, no effect appears.
  if (engine::GameObject* fx = PoolingManager::GetObject(id, position)) fx->SetActive(true);
}

}  // namespace BulletClearing
