/*
 * Repeats a cycle of two hops followed by a turn or a pause. CheckToJump awaits Hop and TurnToward
 * one after the other, and they share the speed and the cycle counters. The first hop builds the
 * speed up from zero and the second starts with what is left and brakes it. GetEnemy chooses the
 * target, which is held by a Ref while AimAngle works out the heading afresh each frame.
 */
#include "game/combat/trajectories/Bullet_JumpCheckAuto.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/field/Aim.h"
#include "game/combat/field/PlayField.h"
#include "game/combat/targets/EnemyTargets.h"
#include "game/records/enemies/Enemy_Data_Balance.h"

void Bullet_JumpCheckAuto::OnSetBullet() {
  SingleHitBullet::OnSetBullet();
  StopAllRoutines();
  StartRoutine(CheckToJump());
}

engine::Routine Bullet_JumpCheckAuto::CheckToJump() {
  jumpCount = 0;
  jumpCheckCount = 0;
  for (;;) {
    speed = 0;
    co_await Hop(0);
    co_await Hop(1);
    // Only cycles that find a target use up the limit; a search that finds none leaves
    // jumpCheckCount as it is and is made again next cycle.
    if (jumpCheckCount < kMaxCyclesWithTarget && transform().position().y < combat::kFieldTop) {
      const engine::Ref<engine::GameObject> enemy = GetEnemy();
      if (enemy) ++jumpCheckCount;
      // Also runs without a target: the aim is then 0, so the bullet turns upright while it
      // creeps.
      co_await TurnToward(enemy);
    } else {
      co_await engine::WaitForSeconds{0.35f};
    }
    ++jumpCount;
  }
}

engine::Routine Bullet_JumpCheckAuto::Hop(int i) {
  if (animator) animator->SetTrigger(i == 0 ? "Jump" : "Jump2");
  if (i == 0 && jumpCount >= 1) co_await engine::WaitForSeconds{0.1f};
  const float length = i == 0 && jumpCount >= 1 ? 4.f : 2.f;
  const engine::Vector3 hopTarget = transform().position() + transform().up() * length;
  const float topSpeed = bulletInfo.startSpeed;
  while (engine::Vector2::Distance(engine::Vector2(transform().position()), engine::Vector2(hopTarget)) > 0.01f) {
    transform().SetPosition(
        engine::Vector3::MoveTowards(transform().position(), hopTarget, speed * engine::Time::deltaTime()));
    const float timeScale = engine::Time::timeScale();
    // Changes once a frame, scaled by the time scale. At scale 1 the first hop gains 1 a frame up
    // to the start speed; the second loses 2, so 10 goes to 8, 6, 4 and then stays at 2, which
    // lets it finish.
    speed = i == 0 ? std::min(speed + timeScale, topSpeed) : std::max(speed - 2 * timeScale, 2.f);
    co_await engine::NextFrame{};
  }
}

engine::Routine Bullet_JumpCheckAuto::TurnToward(engine::Ref<engine::GameObject> enemy) {
  const double timeRotate = engine::Time::time() + (jumpCount == 0 ? 1.0 : 0.6);
  while (engine::Time::time() < timeRotate) {
    const float timeScale = engine::Time::timeScale();
    const float rotation =
        engine::Mathf::LerpAngle(combat::ZAngle(transform().rotation()), AimAngle(enemy), 0.3f * timeScale);
    transform().SetEulerAngles({0, 0, rotation});
    transform().SetPosition(transform().position() + transform().up() * (0.01f * timeScale));
    co_await engine::NextFrame{};
  }
}

float Bullet_JumpCheckAuto::AimAngle(const engine::Ref<engine::GameObject>& enemy) const {
  // A target pooled since it was chosen counts as none.
  if (!enemy || !enemy->activeInHierarchy()) return 0;
  const engine::Vector2 to = engine::Vector2(enemy->transform().position() - transform().position());
  // Angle gives 0 to 180 without a side, so the sign comes from to.y. Taking off 90 turns a
  // right-axis angle into an up-axis one: a target to the right gives 0 - 90 = -90, one above 90 -
  // 90 = 0, one below -90 - 90 = -180.
  const float h = engine::Vector2::Angle(to, {1, 0});
  const float s = to.y < 0 ? -1.f : 1.f;
  return s * h - 90;
}

engine::GameObject* Bullet_JumpCheckAuto::GetEnemy() {
  const engine::Vector2 here(transform().position());
  const std::vector<int>& fixed = Enemy_Data_Balance::listStaticEmemies;
  engine::GameObject* best = nullptr;
  // The circle finds colliders by their shape, so a centre may lie a little beyond the radius.
  // Starting at 21 still lets one at 20.5 win. Of equally near ones the first found stays.
  float bestDistance = kSearchRadius + 1;
  for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(here, kSearchRadius, layerMask())) {
    if (!combat::IsLiveEnemyTarget(*collider, fixed)) continue;
    const float distance = engine::Vector2::Distance(here, engine::Vector2(collider->transform().position()));
    if (distance < bestDistance) {
      bestDistance = distance;
      best = &collider->gameObject();
    }
  }
  return best;
}
