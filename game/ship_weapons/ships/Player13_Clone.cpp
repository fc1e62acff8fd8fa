/*
 * Flies a shell toward a point and blows it up on contact with a damageable target. MoveObject is
 * the flight routine; OnTriggerStay2D clears enemy bullets and, on a target, passes the hit to the
 * owner, after which DestroyMainBullet sets off ExpAttack and returns the object to the pool. The
 * owner deals the damage, so without one the blast is just its effect.
 */
#include "game/ship_weapons/ships/Player13_Clone.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/LayerTest.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship_weapons/core/Player_Attack.h"
#include "game/ship_weapons/shared/BulletClearing.h"
#include "game/ui/effects/VibrateCamera.h"

namespace {
constexpr int kShakeSteps = 12;
constexpr float kShakeLevel = 0.1f;
}  // namespace

void Player13_Clone::OnTriggerStay2D(engine::Collider2D& other) {
  if (!IsInLayerMask(other.gameObject(), layerMask)) return;
  BulletClearing::RevokeEnemyBullet(other);
  Obj_Collider* adapter = Obj_Collider::Of(other);
  // Whatever lacks health or a damage receiver does not set off the shell.
  if (!adapter || !adapter->GetIHealth() || !adapter->GetIDamageable()) return;
  if (owner) owner->HitWithMainCannon(&other.gameObject());
  VibrateCamera::ActionVibrateStatic(kShakeSteps, kShakeLevel);
  DestroyMainBullet();
}

engine::Routine Player13_Clone::MoveObject(engine::Vector3 target, float speed,
                                           std::function<void(Player13_Clone&)> arrived) {
  const double startSlow = engine::Time::time() + kSlowAfter;
  for (;;) {
    const engine::Vector3 d = target - transform().position();
    // The flight ends on arrival, measured without z, or once slowing has used up the speed, so
    // `arrived` may run short of the target.
    if (speed <= 0 || engine::Vector2{d.x, d.y}.magnitude() <= kArrived) break;
    transform().SetPosition(
        engine::Vector3::MoveTowards(transform().position(), target, speed * engine::Time::deltaTime()));
    // The slowing is counted per frame and follows the time scale, not the frame's length.
    if (engine::Time::time() > startSlow) speed = std::max(0.f, speed - kSlowPerFrame * engine::Time::timeScale());
    co_await engine::NextFrame{};
  }
  if (arrived) arrived(*this);
}

void Player13_Clone::ExpAttack(Player_Attack* owner, engine::Vector3 at, engine::LayerMask layers, int effectId) {
  if (engine::GameObject* fx = PoolingManager::GetObject(effectId, at)) fx->SetActive(true);
  if (!owner) return;
  for (engine::Collider2D* near : engine::Physics2D::OverlapCircleAll({at.x, at.y}, kBlastRadius, layers))
    owner->HitWithMainCannon(&near->gameObject());
}

void Player13_Clone::DestroyMainBullet() {
  // The blast uses the shell's position and owner, so it comes before the object is handed back.
  ExpAttack(owner.get(), transform().position(), layerMask, idDestroyEfx);
  PoolingManager::PoolObject(&gameObject());
}

void Player13_Clone::RevokeEffect(engine::Vector3 position) {
  BulletClearing::ShowRevokeEffect(revokeEfxIds, position);
}
