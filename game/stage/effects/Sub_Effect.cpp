/*
 * Returns an effect to the pool or merely hides it, and registers both actions by name during
 * static initialisation.
 */
#include "game/stage/effects/Sub_Effect.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "game/foundation/pool/PoolingManager.h"

namespace Astrapod::Effect {
namespace {

// The comma expression runs both registrations for their side effect; the constant itself just
// ends up true.
const bool kCallable = (engine::MethodRegistry::Register<Sub_Effect>("Pool", &Sub_Effect::Pool),
                        engine::MethodRegistry::Register<Sub_Effect>("OnHide", &Sub_Effect::OnHide), true);

}  // namespace

Sub_Effect::~Sub_Effect() = default;

void Sub_Effect::Pool() {
  engine::GameObject& effect = gameObject();
  // Pooled first, so the callback already sees the effect inactive and back under the pool.
  PoolingManager::PoolObject(&effect);
  // Taken out first: the callback may hand the effect a new one.
  if (std::function<void(engine::GameObject&)> callback = std::exchange(poolCallback, nullptr)) callback(effect);
}

void Sub_Effect::OnHide() { gameObject().SetActive(false); }

}  // namespace Astrapod::Effect
