/*
 * Runs the beam as nested routines that wait for the guide lines, the growth and the narrowing in
 * turn, while the physics step separately turns the current width into a hit box. The two sides
 * meet in laserActived and the renderer's width multiplier, so whatever changes the width also
 * changes what the beam can hit.
 */
#include "game/enemies/boss_weapons/Boss_PlasmaBeam.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/attacks/BoxHit.h"
#include "game/records/enemies/Enemy_Get_Datas.h"

namespace {

constexpr float kHoldSeconds = 4, kRestSeconds = 2, kLinesWait = 0.5f;

}  // namespace

void Boss_PlasmaBeam::OnEnable() {
  ShowLines(false);
  SetWidth(0);
  damager = Damager(Enemy_Get_Datas::GetDamagePowered(damage));
  if (isStart) StartRoutine(LaserAttack());
}

void Boss_PlasmaBeam::StartAttack() {
  // Ends an earlier attack or narrowing first, so that two routines do not write the width at
  // once.
  StopRoutine(attackCoroutine);
  attackCoroutine = StartRoutine(Attack());
}

// A stop while the beam still grows ends the growth too: a narrowing beside it would fight over
// the width and could leave the beam wide with its renderer off.
void Boss_PlasmaBeam::StopAttack() {
  StopRoutine(attackCoroutine);
  attackCoroutine = StartRoutine(EndAttack());
}

float Boss_PlasmaBeam::Width() const { return laser ? laser->widthMultiplier() : 0; }

void Boss_PlasmaBeam::SetWidth(float width) {
  if (laser) laser->SetWidthMultiplier(width);
}

void Boss_PlasmaBeam::ShowLight(bool shown) {
  if (lightRenderer) lightRenderer->SetEnabled(shown);
}

void Boss_PlasmaBeam::ShowLines(bool shown) {
  for (const auto& line : {line1, line2})
    if (line) line->gameObject().SetActive(shown);
}

engine::Routine Boss_PlasmaBeam::ScaleLaser(float target) {
  float width = Width();
  // Starts from the present width, so a half-grown beam narrows from where it is. MoveTowards
  // lands exactly on the target, which makes this comparison end.
  while (width != target) {
    width = engine::Mathf::MoveTowards(width, target, kWidthSpeed * engine::Time::deltaTime());
    SetWidth(width);
    co_await engine::NextFrame{};
  }
}

engine::Routine Boss_PlasmaBeam::GuideLines() {
  // Without both lines there is no warning time and the beam fires at once.
  if (!line1 || !line2) co_return;
  engine::Vector3 local = line1->localPosition();
  // A self-running beam leaves its lines where they are and just shows them for half a second.
  if (isStart) {
    ShowLines(true);
    co_await engine::WaitForSeconds{kLinesWait};
    co_return;
  }
  float x = -1;
  const auto place = [&] {
    line1->SetLocalPosition({x, local.y, local.z});
    line2->SetLocalPosition({-x, local.y, local.z});
  };
  // Placed before being shown, or the lines would first appear where the last attack left them,
  // together at 0. From -1 and 1 they need 1 s at the default speed, which must be above 0 for the
  // loop to end.
  place();
  ShowLines(true);
  while (x != 0) {
    x = engine::Mathf::MoveTowards(x, 0, spdLine * engine::Time::deltaTime());
    place();
    co_await engine::NextFrame{};
  }
}

engine::Routine Boss_PlasmaBeam::Fire() {
  ShowLines(false);
  if (laser) laser->SetEnabled(true);
  laserActived = true;
  ShowLight(true);
  // By default the width goes from 0 to 1 in 0.05 s, then to 8 in 0.35 s.
  co_await ScaleLaser(fxScale);
  co_await ScaleLaser(maxScale);
}

engine::Routine Boss_PlasmaBeam::Attack() {
  ShowLight(false);
  SetWidth(0);
  co_await GuideLines();
  co_await Fire();
}

void Boss_PlasmaBeam::SwitchOff() {
  laserActived = false;
  if (laser) laser->SetEnabled(false);
  ShowLight(false);
}

engine::Routine Boss_PlasmaBeam::EndAttack() {
  co_await ScaleLaser(0);
  SwitchOff();
}

engine::Routine Boss_PlasmaBeam::LaserAttack() {
  ShowLight(false);
  co_await engine::WaitForSeconds{timedelay};
  while (true) {
    SetWidth(0);
    co_await GuideLines();
    co_await Fire();
    co_await engine::WaitForSeconds{kHoldSeconds};
    co_await ScaleLaser(0);
    SwitchOff();
    co_await engine::WaitForSeconds{kRestSeconds};
  }
}

void Boss_PlasmaBeam::FixedUpdate() {
  if (!laserActived || !plasmaPoint || maxScale <= 0) return;
  // The hit box widens with the beam. With size.x 0.3 and maxScale 8, a width of 4 gives 0.15 and
  // burns nothing; burning starts above about 5.33, where the box passes 0.2. The check above
  // keeps maxScale from dividing by zero.
  boxSize = {size.x * Width() / maxScale, size.y};
  if (boxSize.x <= kMinHitWidth) return;
  const BoxHit hit = HitAlongBox(*plasmaPoint, boxSize, false, targetLayer, damager);
  point = hit.point;
  resuftColliders = hit.found;
}
