/*
 * Runs the beam's sweep as a small state machine on the frame clock, with `isScanning` deciding
 * whether the sweep or the normal aim owns the pivot. Beam contacts come back through the callback
 * set in Start and take the shared hit path.
 */
#include "game/ship/wingmen/Drone_Attack4.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/combat/beams/Beam.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"

namespace {

constexpr int kAbilityDroneRate = 25;

float Now() { return static_cast<float>(engine::Time::time()); }

}  // namespace

void Drone_Attack4::Start() {
  Drone_Attack::Start();
  shotRate = Drone_Get_Datas::d4.shotRate;
  turnNumber = Drone_Get_Datas::d4.turnNumber;
  turnRate = 0;
  const auto& count = Player_Get_Datas::abilityCount();
  // Dividing shortens the wait: a setting of 1.5 with two held turns 3 seconds into 1. With none
  // held it is skipped, as it would divide by zero.
  if (const int held = count ? count(kAbilityDroneRate) : 0; held > 0)
    shotRate /= Player_Get_Datas::abi25AddDroneShotRate * static_cast<float>(held);
  if (parentWeapon && !beam)
    if (Beam* found = parentWeapon->GetComponentInChildren<Beam>(true)) beam = *found;
  if (beam)
    beam->impactCallback = [self = engine::Ref<Drone_Attack4>(*this)](engine::Transform& target) {
      if (self) self->OnImpact(target);
    };
}

void Drone_Attack4::Update() {
  if (!isAttack) return;
  SweepStep(Now());
  if (!isScanning) RotateToTarget();
}

void Drone_Attack4::SweepStep(float now) {
  if (now < timeToTurn || now < timeToShot) return;
  if (!isScanning) {
    countScan = 0;
    isScanning = true;
    return;
  }
  SetPivotAngle(engine::Mathf::MoveTowardsAngle(rotation.z, leftAngle, kSweepSpeed * engine::Time::deltaTime()));
  // Each arrival picks the next stop: at 0 the beam goes on, then -16, 16 and 0 follow, and the
  // fourth arrival ends the sweep. The lit part covers 16 + 32 + 16 = 64 degrees, about 3.2
  // seconds.
  if (rotation.z == leftAngle) {
    if (countScan == 0 && parentWeapon) parentWeapon->SetActive(true);
    leftAngle = countScan == 0 ? -kSweepAngle : countScan == 1 ? kSweepAngle : 0;
    ++countScan;
  }
  if (countScan < kSweepTurns) return;
  isScanning = false;
  timeToShot = now + shotRate;
  if (parentWeapon) parentWeapon->SetActive(false);
  if (++countTurn >= turnNumber) {
    countTurn = 0;
    timeToTurn = now + turnRate;
  }
}

void Drone_Attack4::OnImpact(engine::Transform& target) { OnBulletCollided(&target.gameObject(), target.position()); }
