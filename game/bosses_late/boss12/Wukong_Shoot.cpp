/*
 * Runs the marker as one routine from SetTarget to the pool: follow and draw the beam until the
 * shoot flag is set, wait, burst, return. Shoot only sets the flag, so the routine notices it on
 * its next pass.
 */
#include "game/bosses_late/boss12/Wukong_Shoot.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/LineRenderer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/IHealth.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

using engine::Vector3;

void Wukong_Shoot::SetTarget(engine::Ref<engine::Transform> hand, engine::Ref<engine::Transform> target,
                             float nominalDamage) {
  // A reused marker still has the flag set from its last burst and would skip the trailing without
  // this.
  shoot = false;
  damager = Damager(Enemy_Get_Datas::GetDamagePowered(nominalDamage));
  StartRoutine(CheckEnemies(std::move(hand), std::move(target)));
}

engine::Routine Wukong_Shoot::CheckEnemies(engine::Ref<engine::Transform> hand, engine::Ref<engine::Transform> target) {
  if (target) transform().SetPosition(target->position());
  while (!shoot) {
    if (target) {
      const Vector3 at = transform().position();
      // Closes a share of the gap each frame, about 3 percent at 60 frames a second. The cap of 1
      // keeps a frame longer than half a second from overshooting the target.
      transform().SetPosition(at + (target->position() - at) * std::min(1.f, kTrailRate * engine::Time::deltaTime()));
    }
    if (hand) {
      const Vector3 from = hand->position();
      if (pointRoot) pointRoot->SetPosition({from.x, from.y, from.z - 0.1f});
      if (line) {
        line->SetPosition(0, from);
        line->SetPosition(1, transform().position());
      }
    }
    co_await engine::NextFrame{};
  }
  co_await engine::WaitForSeconds{kBurstDelay};
  // Bursts before pooling, while the marker still stands at the place it held during the delay.
  DestroyEffect();
  PoolingManager::PoolObject(&gameObject());
}

void Wukong_Shoot::DestroyEffect() {
  const Vector3 at = transform().position();
  for (engine::Collider2D* hit : engine::Physics2D::OverlapCircleAll({at.x, at.y}, radiusAttack, clearMaskTarget)) {
    if (!(clearMaskTarget & (1u << hit->gameObject().layer()))) continue;
    auto* box = hit->gameObject().GetComponent<Obj_Collider>();
    // Colliders without a health behind them are passed over.
    if (!box || !box->GetIHealth()) continue;
    if (IDamageable* damageable = box->GetIDamageable()) damageable->TakeDamage(damager, true);
  }
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  if (engine::GameObject* burst = PoolingManager::GetObject(kBurstEffect)) {
    burst->transform().SetPosition(at);
    burst->SetActive(true);
  }
}
