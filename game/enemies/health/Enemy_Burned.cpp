/*
 * Burn stores an end time and a scaled hit, which FixedUpdate passes to the callback until that
 * time is over; then it hides the effect.
 */
#include "game/enemies/health/Enemy_Burned.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"

void Enemy_Burned::Burn(const Damager& damager, float burnDamage, float duration) {
  burnDuration = engine::Time::time() + duration;
  // A new burn replaces the running one, even when it is weaker or shorter.
  burnDamager = Damager(damager.damage * burnDamage, damager.killEvent);
  if (allDestroyEffects.empty()) return;
  // The effect stays with the enemy after its first use, so later burns only show it again.
  if (goBurnEffect) {
    goBurnEffect->SetActive(true);
    return;
  }
  const int pick = engine::Random::Global().Range(0, static_cast<int>(allDestroyEffects.size()));
  engine::Transform& at = pointEffect ? *pointEffect : transform();
  engine::GameObject* effect = PoolingManager::GetObject(allDestroyEffects[pick], at.position(), at.rotation());
  if (!effect) return;
  goBurnEffect = engine::Ref<engine::GameObject>(effect);
  effect->transform().SetParent(&at);
  effect->SetActive(true);
}

void Enemy_Burned::FixedUpdate() {
  if (burnDuration >= engine::Time::time()) {
    if (burnedCallbackEvent) {
      // The callback takes a reference and may change the hit, so it gets a copy.
      Damager tick = burnDamager;
      burnedCallbackEvent(tick);
    }
  } else if (goBurnEffect && goBurnEffect->activeSelf()) {
    goBurnEffect->SetActive(false);
  }
}
