/*
 * Drives a drone through a cycle of flying out, burning and flying home. Enabling the object
 * resets it and starts FlyOut, which sets isAttack on arrival; from then on Update turns the
 * turret, keeps or picks a target and burns it. When the time set by SetLaser is up, Hide stops
 * the routines and FlyHome switches the object off. SetLaser belongs before the enabling, because
 * FlyOut reads demo once at its start.
 */
#include "game/ship_weapons/ships/Player19Laser.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/targets/EnemyTargets.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/ship_weapons/core/Player_Attack.h"

namespace {

constexpr float kRestTurretAngle = 180, kTurnRate = 8;

float Now() { return static_cast<float>(engine::Time::time()); }

// The unsigned angle from +x to `d`, negative below.
float AimAngle(engine::Vector2 d) {
  // A zero vector has no direction, so it is taken as 0. Otherwise (0, -1) gives 90 from Angle and
  // -90 here.
  if (d.magnitude() < 1e-15f) return 0;
  const float unsigned_ = engine::Vector2::Angle({1, 0}, d);
  return d.y < 0 ? -unsigned_ : unsigned_;
}

void StunIfAble(engine::Transform& target) {
  if (Obj_Collider* adapter = Obj_Collider::Of(&target.gameObject()))
    if (IStun* stun = adapter->GetIStun()) stun->Stun(Player19Laser::kStunSeconds);
}

}  // namespace

void Player19Laser::SetLaser(float duration, bool _demo) {
  demo = _demo;
  active = true;
  // The clock runs from this call and not from the arrival: the 8.8 flight at 24 a second uses up
  // about 0.37 s of the duration.
  timeToHide = Now() + duration;
}

engine::Transform* Player19Laser::Body() { return transform().childCount() > 0 ? transform().GetChild(0) : nullptr; }

void Player19Laser::OnEnable() {
  SetGlow(false);
  ClearLine();
  isAttack = false;
  target = nullptr;
  if (engine::Transform* body = Body()) body->SetLocalPosition({0, 0, 0});
  StartRoutine(FlyOut());
}

engine::Routine Player19Laser::FlyOut() {
  const engine::Vector3 post{0, demo ? kShowCopyPost : kPost, 0};
  while (engine::Transform* body = Body()) {
    body->SetLocalPosition(
        engine::Vector3::MoveTowards(body->localPosition(), post, kOutSpeed * engine::Time::deltaTime()));
    // The exact comparison relies on MoveTowards giving back the target itself once it is within
    // one step.
    if (body->localPosition() == post) break;
    co_await engine::NextFrame{};
  }
  isAttack = true;
}

void Player19Laser::Update() {
  // Turn comes before LaserStep, so a newly picked target is burned at once but aimed at from the
  // next frame on.
  if (Now() <= timeToHide && isAttack) {
    Turn();
    LaserStep();
    SetGlow(target.get() != nullptr);
  } else if (Now() > timeToHide && active) {
    // This branch does not ask for isAttack, so a drone whose time ends during the flight out is
    // called home too. Clearing active keeps Hide from running again on the way back.
    active = false;
    Hide();
  }
}

void Player19Laser::Turn() {
  engine::Transform* turret = parentRotate.get();
  if (!turret) return;
  if (engine::Transform* locked = target.get()) {
    const engine::Vector3 d = locked->position() - turret->position();
    // The 90 taken off makes a turret angle of 0 point up: a target straight above gives 90 - 90 =
    // 0, one to the right -90.
    turret->SetEulerAngles({0, 0, AimAngle({d.x, d.y}) - 90});
    return;
  }
  // With no target the turret eases back to its rest angle in local space, so it rests relative to
  // its parent; the aim above is in world space.
  const float z = turret->localEulerAngles().z;
  turret->SetLocalEulerAngles(
      {0, 0, engine::Mathf::LerpAngle(z, kRestTurretAngle, kTurnRate * engine::Time::deltaTime())});
}

void Player19Laser::LaserStep() {
  // The old target is kept while it is valid, so the random pick is made anew just when the lock
  // breaks.
  if (!LockHolds()) target = PickTarget();
  engine::Transform* locked = target.get();
  if (!locked) {
    ClearLine();
    return;
  }
  if (line) {
    line->SetPositionCount(2);
    line->SetPosition(0, transform().position());
    line->SetPosition(1, locked->position());
  }
  // There is no shot timer here: the hit and the 0.6 s stun are dealt again on every frame of the
  // lock.
  if (playerAttack) playerAttack->HitWithMainCannon(&locked->gameObject());
  StunIfAble(*locked);
}

bool Player19Laser::LockHolds() {
  engine::Transform* locked = target.get();
  // The lock breaks when the target is gone, inactive, without an alive interface, dead or out of
  // range, measured from the same pivot as PickTarget.
  if (!locked || !locked->gameObject().activeInHierarchy()) return false;
  Obj_Collider* adapter = Obj_Collider::Of(&locked->gameObject());
  IAlive* alive = adapter ? adapter->GetIAlive() : nullptr;
  if (!alive || !alive->IsAlive()) return false;
  const engine::Vector3 from = parentRotate ? parentRotate->position() : transform().position();
  const engine::Vector3 d = locked->position() - from;
  return engine::Vector2{d.x, d.y}.magnitude() < checkRange;
}

engine::Transform* Player19Laser::PickTarget() {
  const engine::Vector3 from = parentRotate ? parentRotate->position() : transform().position();
  std::vector<engine::Transform*> candidates;
  for (engine::Collider2D* found : engine::Physics2D::OverlapCircleAll({from.x, from.y}, checkRange, targetLayer))
    if (found && found->gameObject().activeInHierarchy() &&
        combat::IsLiveEnemyTarget(*found, Enemy_Data_Balance::listStaticEmemies))
      candidates.push_back(&found->transform());
  if (candidates.empty()) return nullptr;
  // The upper bound must be exclusive, as the result is used as an index. The empty list has
  // already returned above.
  return candidates[static_cast<std::size_t>(engine::Random::Global().Range(0, static_cast<int>(candidates.size())))];
}

void Player19Laser::Hide() {
  ClearLine();
  SetGlow(false);
  isAttack = false;
  active = false;
  target = nullptr;
  // FlyOut must be stopped before FlyHome starts, or both would move the body and FlyOut could set
  // isAttack again.
  StopAllRoutines();
  if (gameObject().activeInHierarchy()) {
    StartRoutine(FlyHome());
    return;
  }
  // An inactive object can't run the flight home, so the body is put back directly.
  if (engine::Transform* body = Body()) body->SetLocalPosition({0, 0, 0});
  gameObject().SetActive(false);
}

engine::Routine Player19Laser::FlyHome() {
  while (engine::Transform* body = Body()) {
    body->SetLocalPosition(
        engine::Vector3::MoveTowards(body->localPosition(), {0, 0, 0}, kHomeSpeed * engine::Time::deltaTime()));
    if (body->localPosition() == engine::Vector3{0, 0, 0}) break;
    co_await engine::NextFrame{};
  }
  gameObject().SetActive(false);
}

void Player19Laser::Off() { gameObject().SetActive(false); }

void Player19Laser::SetGlow(bool on) {
  if (lightObject) lightObject->SetActive(on);
}

void Player19Laser::ClearLine() {
  if (line) line->SetPositionCount(0);
}
