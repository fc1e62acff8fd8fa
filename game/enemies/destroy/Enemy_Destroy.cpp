/*
 * Takes an enemy from its last moment to its release. Destroy, OnDefeated and DestroyNoEvents are
 * the ways in, and each claims the life with BeginEnd before it calls anything, so whichever comes
 * first decides how the life ends. They then combine the same steps (callbacks, listeners, blast,
 * report) in different orders and finish in Release. OnEnable opens the next life by restarting
 * the clock and lifting the claim.
 */
#include "game/enemies/destroy/Enemy_Destroy.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"

void Enemy_Destroy::OnEnable() {
  timeLife = engine::Time::time();
  ended = false;
}

// The flag is set before any callback or blast runs, so an end triggered from inside one of them
// gets false and stops there.
bool Enemy_Destroy::BeginEnd() {
  if (ended) return false;
  ended = true;
  return true;
}

void Enemy_Destroy::Destroy(DestroyType destroyType) {
  if (!BeginEnd()) return;
  // WhenDone matches neither branch and goes straight to Pool.
  if (destroyType == DestroyType::WhenHit) OnDestroyWhenHitPlayer();
  else if (destroyType == DestroyType::WhenDie) OnDestroyByZeroHp();
  Pool();
}

void Enemy_Destroy::OnDestroyByZeroHp() { OnDestroyWhenHitPlayer(); }

void Enemy_Destroy::OnDestroyWhenHitPlayer() {
  CallDieCallbacks();
  // Without a death listener the kill stops here: no drops, no blast and no OnEnemyDie, though
  // Destroy still pools the enemy.
  if (onDestroyed.empty()) return;
  CallDeathListeners();
  OnBusrtItems();
  Destroyed();
  ReportKill();
}

void Enemy_Destroy::Pool() {
  onDead.clear();
  EventDispatcherExtension::PostEvent(*this, EventID::OnPoolEnemy, &gameObject());
  Release(true);
}

// Unlike Destroy, this runs the death listeners and the blast before the die callbacks, posts no
// BusrtItems and reports the kill even with no listener.
void Enemy_Destroy::OnDefeated(bool pool) {
  if (!BeginEnd()) return;
  CallDeathListeners();
  Destroyed();
  CallDieCallbacks();
  // A pooled boss starts its next life without this life's die callbacks.
  onDead.clear();
  ReportKill();
  Release(pool);
}

void Enemy_Destroy::OnBusrtItems() {
  // The enemy's own transform comes first; a second entry exists only when pointBurst is set.
  std::vector<engine::Transform*> burst{&transform()};
  if (pointBurst) burst.push_back(pointBurst.get());
  EventDispatcherExtension::PostEvent(*this, EventID::BusrtItems, burst);
}

void Enemy_Destroy::DestroyNoEvents() {
  if (!BeginEnd()) return;
  CallDeathListeners();
  CallDieCallbacks();
  onDead.clear();
  Release(true);
}

void Enemy_Destroy::Destroyed() {
  const int copies = GP_Datas::GetNumberAbility(32);
  if (copies < 1) return;
  // A percentage that grows with the copies: at 15 per copy, two copies give 30, so a draw above
  // 30 stops the blast. From 100 on nothing is drawn.
  const float rate = Player_Get_Datas::abi32Rate * static_cast<float>(copies);
  if (rate < 100 && engine::Random::Global().Range(0.f, 100.f) > rate) return;
  const engine::LayerMask mask = GP_Datas::Instance().enemyLayer;
  const engine::Vector3 at = transform().position();
  // Kept as Refs because a hit may kill or remove an object whose turn is still to come; the loop
  // then skips it, as it does one that is no longer on an enemy layer.
  std::vector<engine::Ref<engine::Collider2D>> inside;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, mask))
    inside.emplace_back(collider);
  for (const auto& collider : inside) {
    if (!collider || (mask & (1u << collider->gameObject().layer())) == 0) continue;
    Obj_Collider* adapter = Obj_Collider::Of(*collider);
    if (!adapter || !adapter->GetIHealth()) continue;
    if (IDamageable* target = adapter->GetIDamageable()) {
      // Built anew for each target, so nothing one target changes in it reaches the next.
      Damager blast(Player_Get_Datas::abi32Amount);
      target->TakeDamage(blast, false);
    }
  }
}

void Enemy_Destroy::CallDieCallbacks() {
  // A callback may add another; the ones of this moment are called.
  const auto callbacks = onDead;
  for (const auto& callback : callbacks) callback(gameObject());
}

void Enemy_Destroy::CallDeathListeners() {
  // Copied so that a listener may add to the list during the loop. Unlike onDead, the list is not
  // emptied afterwards.
  const auto listeners = onDestroyed;
  for (const auto& listener : listeners) listener();
}

void Enemy_Destroy::ReportKill() {
  // From here the field holds a duration: started at 12 and killed at 15.5, it becomes 3.5. A
  // second run in one life would spoil it, which the claim in BeginEnd prevents.
  timeLife = engine::Time::time() - timeLife;
  EventDispatcherExtension::PostEvent(*this, EventID::OnEnemyDie,
                                      DieEventStruct(&gameObject(), static_cast<float>(timeLife)));
  EventDispatcherExtension::PostEvent(*this, EventID::OnPoolEnemy, &gameObject());
}

void Enemy_Destroy::Release(bool pool) {
  const PlayMode mode = GameMode::playMode();
  // This test comes before `pool` is looked at, so in Arena and PVP such an object is removed even
  // when the caller asked to leave it in the scene.
  if (isNoPool && (mode == PlayMode::Arena || mode == PlayMode::PVP)) {
    gameObject().SetActive(false);
    engine::Destroy(&gameObject(), delayDestroy);
    return;
  }
  if (pool) PoolingManager::PoolObject(&gameObject());
}
