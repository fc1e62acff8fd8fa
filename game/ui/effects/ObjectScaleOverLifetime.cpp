/*
 * Each activation starts Grow, which resets the scale and then steps it towards full size once a
 * frame.
 */
#include "game/ui/effects/ObjectScaleOverLifetime.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void ObjectScaleOverLifetime::OnEnable() { StartRoutine(Grow()); }

engine::Routine ObjectScaleOverLifetime::Grow() {
  transform().SetLocalScale(engine::Vector3::one() * start);
  // Where the growth comes to rest: full size, or full height at the held width.
  const engine::Vector3 rest{fixedX != 0 ? fixedX : 1, 1, 1};
  while (transform().localScale() != engine::Vector3::one()) {
    // The step is a length in scale space: growing all axes from 0.2 covers 0.8 × √3 ≈ 1.39, not
    // 0.8.
    engine::Vector3 scale = engine::Vector3::MoveTowards(transform().localScale(), engine::Vector3::one(),
                                                         delta * engine::Time::deltaTime());
    if (fixedX != 0) scale.x = fixedX;
    // A held width other than 1 keeps the loop condition true, so this test ends the growth.
    if ((scale - rest).magnitude() < kSettled) {
      transform().SetLocalScale(rest);
      co_return;
    }
    transform().SetLocalScale(scale);
    co_await engine::NextFrame{};
  }
}
