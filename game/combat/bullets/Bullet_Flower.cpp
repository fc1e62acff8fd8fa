/*
 * Picks a scattered point between flower and target when armed, then lets a routine glide there
 * frame by frame. The glide slows as it nears the point, and the animation trigger follows it.
 */
#include "game/combat/bullets/Bullet_Flower.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "game/combat/core/GameLayer.h"

namespace {

// 0.5 to 1.5 units, either way.
float Scatter(engine::Random& random) { return random.Range(0.5f, 1.5f) * (random.Range(0, 2) == 0 ? 1.f : -1.f); }

}  // namespace

void Bullet_Flower::OnSetBullet() {
  if (engine::Transform* aim = target.get()) {
    engine::Random& random = engine::Random::Global();
    const engine::Vector3 from = transform().position();
    const float share = static_cast<float>(random.Range(2, 6)) / 6.f;  // 2/6 to 5/6 of the way
    targetPosition = from + (aim->position() - from) * share;
    targetPosition.x += Scatter(random);
    targetPosition.y += Scatter(random);
    targetPosition.z = GameLayer::layerBullet;
  } else {
    targetPosition = {0, 0, 0};
  }
  gameObject().SetActive(true);
  StartRoutine(Flight());
}

engine::Routine Bullet_Flower::Flight() {
  // The distance ignores depth, and the 0.1 margin is needed because each step covers only a share
  // of what is left.
  while (engine::Vector2::Distance(transform().position(), targetPosition) > 0.1f) {
    const engine::Vector3 at = transform().position();
    // At speed 3 and 60 frames per second each frame covers a twentieth of the remaining way; the
    // clamp prevents overshooting on a long frame.
    const float step = engine::Mathf::Clamp01(bulletInfo.startSpeed * engine::Time::deltaTime());
    transform().SetPosition(at + (targetPosition - at) * step);
    co_await engine::NextFrame{};
  }
  if (auto* animator = anim.get()) animator->SetTrigger("Attack");
}
