/*
 * Watches the distance to the ship from a routine, one check a frame, and turns a close approach
 * into a ring of bullets. The routine only fires the "Die" trigger and sets isAttack, which ends
 * the watch; the burst comes later, when the animation clip calls Attack by its registered name.
 * Both ways out, leaving the border and bursting, hand the enemy to destroyScript.
 */
#include "game/enemies/destroy/Enemy_DestroyAttack.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Random.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace {
// The comma expression registers the method during static initialization and then yields true; the
// destructor reads the constant to keep it in use.
const bool kCallable =
    (engine::MethodRegistry::Register<Enemy_DestroyAttack>("Attack", &Enemy_DestroyAttack::Attack), true);
}

// Out of line, so every program that adds the component links its clip-event registration.
Enemy_DestroyAttack::~Enemy_DestroyAttack() { (void)kCallable; }

void Enemy_DestroyAttack::Start() { bltDamager = Damager(Enemy_Get_Datas::GetDamagePowered(bltDamage)); }

void Enemy_DestroyAttack::OnEnable() {
  // Cleared before the routine starts, or a reused enemy would leave the loop at once.
  isAttack = false;
  StartRoutine(CheckTarget());
}

engine::Routine Enemy_DestroyAttack::CheckTarget() {
  const engine::Ref<engine::Transform> target = GP_Datas::Instance().player;
  while (!isAttack) {
    const engine::Vector3 at = transform().position();
    // Tested before the ship, so the enemy is ended outside the border even when there is no ship;
    // a position exactly on the edge still counts as inside.
    if (at.y > border[3] || at.y < border[2] || at.x < border[0] || at.x > border[1]) {
      if (destroyScript) destroyScript->Destroy(DestroyType::WhenDone);
      co_return;
    }
    if (target) {
      const engine::Vector3 ship = target->position();
      if (engine::Vector2::Distance({at.x, at.y}, {ship.x, ship.y}) < kTriggerDistance) {
        if (anim) anim->SetTrigger("Die");
        isAttack = true;
      }
    }
    co_await engine::NextFrame{};
  }
}

void Enemy_DestroyAttack::Attack() {
  engine::Random& random = engine::Random::Global();
  // Drawn for this burst only, so a reused enemy does not grow its ring life after life.
  const int fragments = random.Range(numberFragment, numberFragment + 4);
  const engine::Vector3 at = transform().position();
  for (int i = 0; i < fragments; ++i) {
    EnemyShot shot;
    shot.id = idFragment;
    shot.position = {at.x, at.y, GameLayer::layerBullet};
    // Even spacing plus a whole-degree jitter from -10 to 9: with 6 fragments, the one at i = 2
    // sits at 120 and flies between 110 and 129.
    shot.angle =
        static_cast<float>(random.Range(-10, 10)) + 360.f / static_cast<float>(fragments) * static_cast<float>(i);
    shot.speed = random.Range(bltChildSpeed, bltChildSpeed + 4);
    shot.lifetime = bltChildLifetime;
    shot.targetLayer = targetLayer;
    shot.onCollision = CallbackTo<&Enemy_DestroyAttack::OnBulletNormalCollided>(this);
    shot.Fire();
  }
  if (destroyScript) destroyScript->Destroy(DestroyType::WhenDie);
}

void Enemy_DestroyAttack::OnBulletNormalCollided(engine::GameObject* obj, engine::Vector3) {
  // All fragments share the one damager that Start scaled.
  Obj_Collider::Damage(obj, bltDamager);
}
