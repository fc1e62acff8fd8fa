/*
 * Fires swinging rows of bullets for a set time and then retires the clone. StartAttack turns
 * firing on and starts DelayPool, which later calls StopAttack, waits for the hiding and pools the
 * object. Meanwhile Update fires a row whenever the shot timer allows. Ship9Row and Ship9BulletAt
 * keep no state and work out where the bullets start.
 */
#include "game/ship_weapons/ships/Player9_Clone.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/core/ShipShot.h"

namespace {
constexpr float kOddRise = 0.25f;
constexpr float kSwingRate = 3;
}  // namespace

std::vector<engine::Vector2> Ship9Row(int number, float width, float now) {
  std::vector<engine::Vector2> row;
  if (number < 1) return row;
  // The half-width swings between 0 and `width`, closing to the centre about every 1.05 s.
  const float a = std::abs(std::sin(kSwingRate * now) * width);
  // One bullet has no neighbour to space from: it flies from the centre.
  const float step = number > 1 ? 2 * a / static_cast<float>(number - 1) : 0;
  // For 6 bullets at a = 0.9 the step is 0.36, so x runs from -0.9, -0.54, -0.18 up to 0.9, and
  // the second, fourth and sixth sit higher.
  const float first = number > 1 ? -a : 0;
  for (int i = 0; i < number; ++i) row.push_back({first + step * static_cast<float>(i), i % 2 == 1 ? kOddRise : 0});
  return row;
}

engine::Vector3 Ship9BulletAt(engine::Vector3 shooter, engine::Vector2 offset, bool demo) {
  if (demo) return {shooter.x + offset.x * kShip9ShowCopyScale, shooter.y + offset.y, shooter.z + 0.1f};
  return {shooter.x + offset.x, shooter.y + offset.y, GameLayer::layerBullet};
}

void Player9_Clone::StartAttack(float duration) {
  demo = engine::World::Current().scenes().GetActiveScene().name == "Home";
  if (animator) animator->SetTrigger("Appear");
  isAttack = true;
  StartRoutine(DelayPool(duration));
}

void Player9_Clone::StopAttack() {
  // This does not cancel DelayPool: a clone stopped early stays until its full duration and the
  // hiding time have passed.
  isAttack = false;
  if (animator) animator->SetTrigger("Hide");
}

void Player9_Clone::Update() {
  if (isAttack) Shoot(numberNormal);
}

void Player9_Clone::Shoot(int number) {
  const float now = static_cast<float>(engine::Time::time());
  if (now < timeToShot) return;
  timeToShot = now + shotRate;
  const engine::Vector3 at = transform().position();
  for (engine::Vector2 offset : Ship9Row(number, static_cast<float>(number) * 0.15f, now)) {
    engine::GameObject* bullet =
        ShipShot::Fire({kBullet, Ship9BulletAt(at, offset, demo), 0, btlSpeed, kBulletLifetime, targetLayer},
                       [this](engine::GameObject* hit, engine::Vector3) { OnBulletNormalCollided(hit); });
    if (bullet && demo) bullet->transform().SetLocalScale(engine::Vector3::one() * kShip9ShowCopyScale);
  }
}

void Player9_Clone::OnBulletNormalCollided(engine::GameObject* hit) {
  if (!hit) return;
  // The damage is read at the hit and not at the shot, so a change also counts for bullets in
  // flight.
  Damager blow(damage);
  Obj_Collider::Damage(hit, blow);
}

engine::Routine Player9_Clone::DelayPool(float duration) {
  co_await engine::WaitForSeconds{duration};
  StopAttack();
  // Leaves 0.34 s for the hiding to show before the object is pooled.
  co_await engine::WaitForSeconds{kHideSeconds};
  PoolingManager::PoolObject(&gameObject());
}
