/*
 * Runs a repeating beam cycle in one coroutine while Update deals the damage. The two meet in
 * laserActived: LaserAttack raises it for growth, hold and shrinking, and Update tests the box
 * only in frames where it is set. The drawn scale and the hit box are independent, since the box
 * takes its extent from size.
 */
#include "game/enemies/attacks/Laser_Gun_Attack.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/aim/Enemy_LookAtPlayer.h"
#include "game/enemies/attacks/BoxHit.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

void Laser_Gun_Attack::OnEnable() {
  damager = Damager(Enemy_Get_Datas::GetDamagePowered(damage));
  StartRoutine(LaserAttack());
}

void Laser_Gun_Attack::SetLaserScale(float y) {
  if (!laser) return;
  engine::Vector3 scale = laser->localScale();
  scale.y = y;
  laser->SetLocalScale(scale);
}

void Laser_Gun_Attack::ShowLight(bool shown) {
  if (lightRenderer) lightRenderer->SetEnabled(shown);
}

engine::Routine Laser_Gun_Attack::ScaleLaser(float target) {
  // The exact comparison ends the loop because the last MoveTowards step lands on target itself; a
  // missing laser ends it at once.
  while (laser && laser->localScale().y != target) {
    SetLaserScale(engine::Mathf::MoveTowards(laser->localScale().y, target, kScaleSpeed * engine::Time::deltaTime()));
    co_await engine::NextFrame{};
  }
}

engine::Routine Laser_Gun_Attack::LaserAttack() {
  if (lookAtPlayer) lookAtPlayer->SetEnabled(true);
  ShowLight(false);
  co_await engine::WaitForSeconds{timedelay};
  while (true) {
    if (lookAtPlayer) lookAtPlayer->StopTarget();
    SetLaserScale(0);
    // Even passes go to fxScale and odd ones to 0, so 1, 0, 1, 0, 1 by default: the fifth leaves
    // the beam out, and the growth to maxScale starts from there.
    for (int i = 0; i < 5; ++i) co_await ScaleLaser(i % 2 == 0 ? fxScale : 0);
    laserActived = true;
    ShowLight(true);
    co_await ScaleLaser(maxScale);
    co_await engine::WaitForSeconds{0.5f};
    co_await ScaleLaser(0);
    laserActived = false;
    ShowLight(false);
    if (lookAtPlayer) lookAtPlayer->StartTarget();
    co_await engine::WaitForSeconds{2};
  }
}

void Laser_Gun_Attack::Update() {
  if (!laserActived || !plasmaPoint) return;
  const BoxHit hit = HitAlongBox(*plasmaPoint, size, false, targetLayer, damager);
  point = hit.point;
  resuftColliders = hit.found;
}
