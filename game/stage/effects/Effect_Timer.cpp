/*
 * Each activation clears the border flag and, in Time mode, starts a wait that ends in removal;
 * Border mode compares the height on every fixed step instead.
 */
#include "game/stage/effects/Effect_Timer.h"

#include "engine/core/GameObject.h"
#include "game/foundation/pool/IPooling.h"
#include "game/foundation/pool/PoolingManager.h"

namespace Astrapod::Effect {
namespace {

void Remove(engine::GameObject& effect) {
  if (effect.GetComponent<IPooling>()) PoolingManager::PoolObject(&effect);
  else effect.SetActive(false);
}

}  // namespace

void Effect_Timer::OnEnable() {
  outOfScene = false;
  if (poolType == PoolTypes::Time) StartRoutine(RemoveAfterLifeTime());
}

void Effect_Timer::FixedUpdate() {
  // At y = -12 exactly the effect stays; at -12.1 it goes.
  if (poolType != PoolTypes::Border || outOfScene || transform().position().y >= kBottomBorder) return;
  // Set before the removal, so later fixed steps return early until OnEnable clears it.
  outOfScene = true;
  Remove(gameObject());
}

// Deactivation ends this wait, so an effect removed early is not removed again.
engine::Routine Effect_Timer::RemoveAfterLifeTime() {
  if (unscaledTime) co_await engine::WaitForSecondsRealtime{lifeTime};
  else co_await engine::WaitForSeconds{lifeTime};
  Remove(gameObject());
}

}  // namespace Astrapod::Effect
