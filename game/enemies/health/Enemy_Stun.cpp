/*
 * Holds an enemy's attacks by setting isStunned on each of them until an end time passes. Init
 * collects the attacks, Stun sets the flags and borrows one pooled effect, and FixedUpdate clears
 * the flags and gives the effect back. Init has to run before Stun, since only collected attacks
 * are held.
 */
#include "game/enemies/health/Enemy_Stun.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/guns/Gun_Attack.h"
#include "game/combat/guns/Machine_Gun_Attack.h"
#include "game/enemies/health/StunnableAttack.h"
#include "game/foundation/pool/PoolingManager.h"

namespace {

template <class T>
std::vector<engine::Ref<T>> Found(const engine::GameObject& object) {
  std::vector<engine::Ref<T>> found;
  for (T* attack : object.GetComponentsInChildren<T>()) found.emplace_back(attack);
  return found;
}

}  // namespace

void Enemy_Stun::Init() {
  allCanStunGunAttacks = Found<Gun_Attack>(gameObject());
  allCanStunMachineGunAttacks = Found<Machine_Gun_Attack>(gameObject());
  allCanStunRocketAttacks = Found<StunnableAttack>(gameObject());
  duration = 0;
  stunned = false;
  ReleaseEffect();
}

void Enemy_Stun::Stun(float seconds) {
  duration = engine::Time::time() + seconds;
  SetStunned(true);
  stunned = true;
  // A stun during a stun keeps the effect it already has and only moves the end time.
  if (stunObject) return;
  engine::GameObject* effect = PoolingManager::GetObject(kStunEffectId);
  if (!effect) return;
  stunObject = engine::Ref<engine::GameObject>(effect);
  effect->transform().SetParent(&transform());
  // Scale and position are local, so they are set after the parent to count relative to the enemy.
  effect->transform().SetLocalScale({1, 1, 1});
  effect->transform().SetLocalPosition({0, 0, -0.5f});
  effect->SetActive(true);
}

void Enemy_Stun::FixedUpdate() {
  if (!stunned || duration >= engine::Time::time()) return;
  SetStunned(false);
  stunned = false;
  ReleaseEffect();
}

void Enemy_Stun::SetStunned(bool value) {
  for (const auto& gun : allCanStunGunAttacks)
    if (gun) gun->isStunned = value;
  for (const auto& gun : allCanStunMachineGunAttacks)
    if (gun) gun->isStunned = value;
  for (const auto& rocket : allCanStunRocketAttacks)
    if (rocket) rocket->isStunned = value;
}

void Enemy_Stun::ReleaseEffect() {
  if (stunObject) PoolingManager::PoolObject(stunObject.get());
  // Forgetting the object keeps it from being pooled twice and lets the next stun borrow one
  // again.
  stunObject = nullptr;
}
