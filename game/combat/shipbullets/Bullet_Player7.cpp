/*
 * Flies in two phases: a routine walks the bullet along a curve, one point per frame, then Update
 * carries it on in straight flight. The moveLinear flag hands over between them, and stop ends
 * both. Linecast and trigger hits both report through OnCollide.
 */
#include "game/combat/shipbullets/Bullet_Player7.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/LayerTest.h"
#include "game/foundation/helpers/GetPosPlugin.h"
#include "game/foundation/scenes/ScenesManager.h"

void Bullet_Player7::OnSetBullet() {
  Bullet_Linearly::OnSetBullet();
  moveLinear = false;
}

void Bullet_Player7::SetBulletPlayer(engine::Vector3 targetPoint) { StartRoutine(MoveBullet(targetPoint)); }

engine::Routine Bullet_Player7::MoveBullet(engine::Vector3 p) {
  // The last two control points share their x, so the curve ends going straight up. A target at
  // (2, 3) gives (2, 4.5) and (2, 7).
  const engine::Vector3 controls[] = {transform().position(), {p.x, p.y + 1.5f, p.z}, {p.x, p.y + 4, p.z}};
  allMovePoints = GetPosPlugin::GetLisPosBezier(controls, bulletInfo.startSpeed * kCurveStepPerSpeed);
  index = 0;
  // Written as index + 1 because size() - 1 would wrap around on an empty list. With fewer than
  // two points the loop is skipped.
  while (index + 1 < allMovePoints.size() && !stop) {
    const engine::Vector3 q = allMovePoints[index + 1];
    transform().SetEulerAngles({0, 0, BulletAngle::Of(q - transform().position())});
    lastFrame = transform().position();
    estimateFrame = q;
    // Tested before the move, so a spent bullet never steps past what it hit and never reaches the
    // straight phase.
    if (linecastOn && HitDetected(lastFrame, q, layerMask()) && HandleLinecastHit()) co_return;
    transform().SetPosition(q);
    ++index;
    co_await engine::NextFrame{};
  }
  transform().SetEulerAngles({0, 0, 0});
  moveLinear = true;
}

void Bullet_Player7::Update() {
  if (stop || !moveLinear) return;
  PlanMove();
  if (LinecastPlannedMove() && HandleLinecastHit()) return;
  TakePlannedMove();
}

// True means the bullet is spent and the caller must not move it. A piercing hit gives false, so
// the flight goes on.
bool Bullet_Player7::HandleLinecastHit() {
  if (!hit2D.collider) return false;
  engine::Collider2D& hit = *hit2D.collider;
  // Outside the Game scene the effect's z is taken from the object hit: z 2 gives 1.5.
  const float z = ScenesManager::Current() == ScenesManager::Scene::Game ? GameLayer::layerBullet
                                                                         : hit.transform().position().z - 0.5f;
  OnCollide(hit);
  DestroyedEffect(&hit.gameObject(), {hit2D.point.x, hit2D.point.y, z});
  if (throughAll) return false;
  stop = true;
  CallPool();
  return true;
}

void Bullet_Player7::OnTriggerEnter2D(engine::Collider2D& col) {
  if (!IsInLayerMask(col.gameObject(), layerMask()) || stop || !Counts(col.gameObject())) return;
  OnCollide(col);
  DestroyedEffect(&col.gameObject(), transform().position());
  if (!throughAll) CallPool();
}

void Bullet_Player7::OnCollide(engine::Collider2D& hit) {
  // Only the first hit after arming reports; later hits of a piercing bullet end here.
  if (!actived) return;
  if (onCollision) {
    BulletCallback call = std::move(onCollision);
    onCollision = nullptr;
    call(&hit.gameObject(), transform().position());
  }
  actived = false;
}
