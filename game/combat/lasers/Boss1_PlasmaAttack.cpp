/*
 * Splits the attack into three paths: Update turns the part in each frame, the Attack routine
 * starts the animation at its intervals, and the animation's event fires the bullet. The shot is
 * thus timed by the animation and not by the routine; without a skeletonAnimation the routine goes
 * on but no event leads to a shot. The routine also sets rotate, which switches the aim from
 * defaultAngle to the ship.
 */
#include "game/combat/lasers/Boss1_PlasmaAttack.h"

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/guns/EnemyShot.h"
#include "game/records/enemies/Enemy_Get_Datas.h"
#include "game/stage/datas/GP_Datas.h"

namespace Astrapod {
namespace {

constexpr float kBulletSpeed = 20;
constexpr float kBulletLifetime = 5;

}  // namespace

void Boss1_PlasmaAttack::Start() {
  if (skeletonAnimation)
    skeletonAnimation->state().OnEvent(
        *this, [this](const engine::anim::TrackEntry& entry, const engine::anim::SkeletonEvent& event) {
          HandleEvent(entry, event);
        });
  // Read once, so the player has to be set in GP_Datas before Start runs.
  target = GP_Datas::Instance().player;
  StartRoutine(Attack());
  if (parentRotate) rotation = parentRotate->eulerAngles();
}

engine::Routine Boss1_PlasmaAttack::Attack() {
  co_await engine::WaitForSeconds{delay};
  rotate = true;
  // Tested before each attack and not during the wait, so a turret disabled in between starts no
  // further animation at the next check.
  while (enabled()) {
    if (skeletonAnimation) skeletonAnimation->state().SetAnimation(kAttackTrack, "Attack4", false);
    co_await engine::WaitForSeconds{rate};
  }
}

void Boss1_PlasmaAttack::RotateToTarget() {
  if (!parentRotate) return;
  float wanted = defaultAngle;
  if (target && rotate && barrel) {
    const engine::Vector2 from = barrel->position();
    const engine::Vector2 to = target->position();
    direction = to - from;
    // Angle gives an unsigned 0 to 180, so the next test supplies the sign: a ship 3 right and 3
    // down gives 45, turned to -45. A direction of almost no length has no angle and counts as 0.
    angle = direction.magnitude() < 1e-15f ? 0 : engine::Vector2::Angle(direction, {1, 0});
    if (to.y < from.y) angle = -angle;
    angle += offsetAngle;
    wanted = angle;
  }
  // LerpAngle clamps the blend factor to 1.
  rotation.z = engine::Mathf::LerpAngle(rotation.z, wanted, lerpAngle * engine::Time::deltaTime());
  // The offset comes off the written value only. Taken off rotation itself, it would be subtracted
  // again in each frame.
  const engine::Vector3 offset = parentOffset ? parentOffset->eulerAngles() : engine::Vector3{};
  parentRotate->SetEulerAngles(rotation - offset);
}

void Boss1_PlasmaAttack::HandleEvent(const engine::anim::TrackEntry&, const engine::anim::SkeletonEvent& event) {
  if (event.name != "Banplasma") return;
  if (chargeEffect) chargeEffect->SetActive(false);
  Shoot();
}

// The first child gives the start position, but the direction comes from the barrel itself: a
// barrel at 0 degrees fires at -90.
void Boss1_PlasmaAttack::Shoot() {
  if (!barrel || barrel->childCount() == 0) return;
  // The bullet may outlive the boss: its callbacks check that the turret is still there.
  EnemyShot shot{.id = bltId,
                 .position = barrel->GetChild(0)->position(),
                 .angle = barrel->eulerAngles().z - 90,
                 .speed = kBulletSpeed,
                 .lifetime = kBulletLifetime,
                 .targetLayer = targetLayer,
                 .onCollision = CallbackTo<&Boss1_PlasmaAttack::OnBulletNormalCollided>(this),
                 .onDestroy = CallbackTo<&Boss1_PlasmaAttack::OnBulletNormalDestroyed>(this)};
  shot.Fire();
}

void Boss1_PlasmaAttack::OnBulletNormalCollided(engine::GameObject* hit, engine::Vector3) {
  if (!hit) return;
  // Built at the hit, so a change of dmgBlt also reaches bullets already in flight.
  Damager damager(Enemy_Get_Datas::GetDamagePowered(dmgBlt));
  Obj_Collider::Damage(hit, damager, false);
}

void Boss1_PlasmaAttack::OnBulletNormalDestroyed(engine::GameObject*, engine::Vector3) {}

void Boss1_PlasmaAttack::OnDisable() {
  // Replaces a running attack at once, without a mix, so the track does not play on while the
  // turret is disabled.
  if (skeletonAnimation) skeletonAnimation->state().SetEmptyAnimation(kAttackTrack, 0);
}

}  // namespace Astrapod
