/*
 * Moves the text up each frame for its lifetime, then returns it to the pool; starting from
 * OnEnable lets a reused object rise again.
 */
#include "game/shop/cells/FloatingVipText.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"

void FloatingVipText::OnEnable() { StartRoutine(Rise()); }

engine::Routine FloatingVipText::Rise() {
  // Unscaled time drives both lifetime and movement.
  for (float shown = 0; shown < lifeTime; shown += engine::Time::unscaledDeltaTime()) {
    transform().SetPosition(transform().position() +
                            engine::Vector3{0, riseSpeed * engine::Time::unscaledDeltaTime(), 0});
    co_await engine::NextFrame{};
  }
  PoolingManager::PoolObject(&gameObject());
}
