/*
 * Each step of the strike starts the next through an animation event, a movement callback or a
 * delayed Invoke, so no update loop or state variable tracks the phase. One marker and one rocket,
 * taken from the pool at start, serve strike after strike. Between steps they are switched off or
 * moved rather than replaced.
 */
#include "game/enemies/boss_weapons/Boss_Rocket.h"

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/Random.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/looks/EnemySound.h"
#include "game/foundation/audio/AudioManager.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/ui/effects/ObjectMove.h"
#include "game/ui/effects/VibrateCamera.h"

namespace {

using engine::MethodRegistry;

// Registers both methods under these strings, so callers that use names, such as the launch
// animation's event, must spell them the same way.
const bool kCallable = (MethodRegistry::Register<Boss_Rocket>("ShootOut", &Boss_Rocket::ShootOut),
                        MethodRegistry::Register<Boss_Rocket>("AttackRocket", &Boss_Rocket::AttackRocket), true);

// Gives an empty reference when the pool has nothing, and the later steps test for that.
engine::Ref<engine::Transform> Taken(int id) {
  engine::GameObject* taken = PoolingManager::GetObject(id);
  return taken ? engine::Ref<engine::Transform>(&taken->transform()) : nullptr;
}

}  // namespace

Boss_Rocket::~Boss_Rocket() { (void)kCallable; }

void Boss_Rocket::Start() {
  target = Taken(kMarkerId);
  bullet = Taken(kRocketId);
  Invoke(&Boss_Rocket::AttackRocket, startTime);
}

void Boss_Rocket::OnDisable() {
  CancelInvoke(&Boss_Rocket::AttackRocket);
  // A strike pending on a switched-off boss would fall after its fight.
  CancelInvoke(&Boss_Rocket::Attack);
}

void Boss_Rocket::AttackRocket() {
  // Only starts the animation; the chain goes on when ShootOut is called.
  if (animator) animator->SetTrigger("Launch");
}

void Boss_Rocket::ShootOut() {
  ObjectMove* move = bullet ? bullet->GetComponent<ObjectMove>() : nullptr;
  if (!move) return;
  // Turned half round for the climb; Attack turns it back to 0 for the fall.
  bullet->SetEulerAngles({0, 0, 180});
  const engine::Vector3 from = transform().position();
  // The callback holds a Ref instead of a bare pointer, so it does nothing if this component is
  // gone when the climb ends.
  move->SetMoveToPosition(from, from + engine::Vector3{0, kClimb, 0}, [self = engine::Ref<Boss_Rocket>(this)] {
    if (self) self->Check();
  });
}

void Boss_Rocket::Check() {
  const engine::Transform* ship = GP_Datas::Instance().player.get();
  if (!target) return;
  if (!ship) {
    // The ship is being replaced (a revive, a change): try again at the next launch.
    Invoke(&Boss_Rocket::AttackRocket, loopTime);
    return;
  }
  engine::Random& random = engine::Random::Global();
  const float x = random.Range(-4.f, 4.f), y = random.Range(-6.f, 6.f);
  // The spot ignores where the ship is; only the depth is taken from it, which puts the marker on
  // the ship's plane.
  target->SetPosition({x, y, ship->position().z});
  target->gameObject().SetActive(true);
  Invoke(&Boss_Rocket::Attack, duration);
}

void Boss_Rocket::Attack() {
  ObjectMove* move = bullet ? bullet->GetComponent<ObjectMove>() : nullptr;
  if (!move || !target) return;
  bullet->SetEulerAngles({0, 0, 0});
  // The rocket comes down straight onto the marker: for a marker at (2, -3) it starts at (2, 21),
  // 24 units higher.
  const engine::Vector3 above = target->position() + engine::Vector3{0, kClimb, 0};
  move->SetMoveToTargetDelay(above, *target, delay, [self = engine::Ref<Boss_Rocket>(this)] {
    if (self) self->CheckHit();
  });
}

void Boss_Rocket::CheckHit() {
  const engine::Vector3 at = target->position();
  if (engine::GameObject* blast = PoolingManager::GetObject(kBlastId, at)) blast->SetActive(true);
  Morvix::AudioManager::PlayOneShot(AllClipName::Sfx_Destroy6, 1);
  VibrateCamera::ActionVibrateStatic(20, 0.12f);
  EnemySound::PlaySoundGunDie();
  target->gameObject().SetActive(false);
  bullet->gameObject().SetActive(false);
  if (engine::Transform* ship = GP_Datas::Instance().player.get()) {
    const engine::Vector3 to = ship->position();
    // Depth is left out of the distance and the limit itself is outside. With ranger 2 and a blast
    // at (1, 1), a ship at (2, 2) is 1.41 away and hurt, while one at (3, 1) is exactly 2 away and
    // not.
    if (engine::Vector2::Distance({at.x, at.y}, {to.x, to.y}) < ranger) {
      Obj_Collider* adapter = Obj_Collider::Of(&ship->gameObject());
      if (!adapter) return;
      if (IDamageable* hit = adapter->GetIDamageable()) {
        Damager blast(Enemy_Get_Datas::GetDamagePowered(damage));
        hit->TakeDamage(blast, false);
      }
    }
  }
  // Counted from the landing, when the marker and rocket have been switched off and are free for
  // the next strike.
  Invoke(&Boss_Rocket::AttackRocket, loopTime);
}
