/*
 * Flies a bullet in two loops: Update moves it and casts lines ahead of it, FixedUpdate ages it
 * and tests the border. OnSetBullet must run before each flight, since it resets the clock times
 * and the two flags the loops share. Contacts and line casts both report through OnCollide, while
 * lifetime and border end the flight through OnDestroyed; CallPool then sends the bullet back.
 */
#include "game/combat/bullets/Bullet_Linearly.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/render/Renderer.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/bullets/BulletScreen.h"
#include "game/combat/core/GameLayer.h"
#include "game/combat/core/LayerTest.h"
#include "game/foundation/scenes/ScenesManager.h"

void Bullet_Linearly::OnSetBullet() {
  rootBltSpd = bulletInfo.startSpeed;
  // The limit is strict, so a speed of exactly 20 still relies on contacts. fixedOnLinecast wins
  // over offLinecastMode.
  linecastOn = fixedOnLinecast || (bulletInfo.startSpeed > kLinecastSpeed && !offLinecastMode);
  velocityVector = BulletAngle::Direction(bulletInfo.startAngle);
  ShowBody(true);
  const double now = engine::Time::time();
  startTime = now;
  lifeTime = now + bulletInfo.startLifetime;
  actived = true;
  stop = false;
}

void Bullet_Linearly::SetStaticBullet() {
  actived = true;
  lifeTime = std::numeric_limits<double>::max();
  stop = true;
}

void Bullet_Linearly::Awake() {
  if (parentPoints && checkPoints.empty()) {
    for (engine::Transform* child : parentPoints->children()) checkPoints.push_back({child});
    if (checkPoints.empty()) checkPoints.push_back({&transform()});
  }
  const engine::Vector2 self = transform().position();
  for (CheckPoint& check : checkPoints)
    check.offset = check.point ? self - engine::Vector2(check.point->position()) : engine::Vector2{};
}

void Bullet_Linearly::Update() {
  if (stop) return;
  PlanMove();
  // During a delayed return after a hit, actived is already false, so the hidden bullet makes no
  // second report.
  if (LinecastPlannedMove() && hit2D.collider && actived) {
    OnCollide(*hit2D.collider);
    if (!throughAll) {
      CallPool();
      return;
    }
  }
  TakePlannedMove();
}

void Bullet_Linearly::PlanMove() {
  distance = rootBltSpd * engine::Time::deltaTime();
  lastFrame = transform().position();
  estimateFrame = lastFrame + velocityVector * distance;
}

void Bullet_Linearly::TakePlannedMove() { transform().SetPosition(estimateFrame); }

void Bullet_Linearly::FixedUpdate() {
  if (stop) return;
  if (ShouldEnd()) {
    // Set before the callback and the delayed return, so later physics steps do not end the same
    // flight again.
    stop = true;
    OnDestroyed();
  }
}

bool Bullet_Linearly::ShouldEnd() { return engine::Time::time() >= lifeTime || IsOutScreen(); }

bool Bullet_Linearly::IsOutScreen() {
  // At half-height 9.6 the screen ends at -9.6, and -12.6 leaves the border at -15; at 12 it ends
  // at -14.4 and the border drops to -17.4.
  BulletScreen::FollowScreenBottom(border, 3);
  return BulletScreen::IsOutside(border, transform().position());
}

bool Bullet_Linearly::Counts(const engine::GameObject& touched) const {
  return !(throughShield && touched.CompareTag("Shield"));
}

engine::Vector2 Bullet_Linearly::GetClampVector(engine::Vector2 a, engine::Vector2 b, float d) {
  const engine::Vector2 move = b - a;
  const float length = move.magnitude();
  if (length <= 0) return a;  // no move: nothing to lengthen (and no division by zero)
  // A move of 0.1 with d at 0.5 is stretched by 5; a move of 2 keeps its length.
  return a + move * std::max(1.f, d / length);
}

bool Bullet_Linearly::HitDetected(engine::Vector3 /*pointStart*/, engine::Vector3 pointEnd,
                                  engine::LayerMask targetLayer) {
  // The first point in list order with a counted touch decides, not the nearest touch. Read hit2D
  // only after a true result, since rejected casts overwrite it too.
  for (const CheckPoint& check : checkPoints) {
    if (!check.point) continue;
    const engine::Vector2 start = check.point->position();
    // An offset of (0, -0.5) belongs to a point half a unit above the bullet; subtracting it gives
    // that point's own end.
    const engine::Vector2 planned = engine::Vector2(pointEnd) - check.offset;
    const engine::Vector2 end = GetClampVector(start, planned, check.radius);
    if ((end - start).sqrMagnitude() < 1e-10f) continue;
    hit2D = engine::Physics2D::Linecast(start, end, targetLayer);
    engine::GameObject* touched = hit2D.gameObject();
    if (!touched || touched == &gameObject() || !Counts(*touched)) continue;
    if (!throughAll) estimateFrame = engine::Vector3(hit2D.point + check.offset);
    return true;
  }
  return false;
}

void Bullet_Linearly::OnTriggerEnter2D(engine::Collider2D& col) {
  if (!IsInLayerMask(col.gameObject(), layerMask()) || stop || !Counts(col.gameObject())) return;
  OnCollide(col);
  if (!throughAll) CallPool();
}

void Bullet_Linearly::OnCollide(engine::Collider2D& hit) {
  if (!actived) return;
  const engine::Vector3 p = transform().position();
  const float z = ScenesManager::Current() == ScenesManager::Scene::Game ? GameLayer::layerBullet : p.z - 0.5f;
  DestroyedEffect(&hit.gameObject(), {p.x, p.y, z});
  if (onCollision) {
    // The callback may re-arm or pool this bullet; call a copy.
    BulletCallback call = onCollision;
    call(&hit.gameObject(), p);
    // Keeps the callback and actived for the next target; other bullets lose both after one hit.
    if (throughAll) return;
    onCollision = nullptr;
  }
  actived = false;
}

void Bullet_Linearly::DestroyedEffect(engine::GameObject* /*fxParent*/, engine::Vector3 fxPosition) {
  ShowPooledEffect(idDestroyEfx, pointEfx ? pointEfx->position() : fxPosition);
}

void Bullet_Linearly::OnDestroyed() {
  if (onDestroy) {
    BulletCallback call = std::move(onDestroy);
    onDestroy = nullptr;
    call(&gameObject(), transform().position());
  }
  CallPool();
}

void Bullet_Linearly::CallPool() {
  if (delayPool == 0) {
    Pool();
    return;
  }
  ShowBody(false);
  // A timer already running is kept, so another end during the delay does not postpone the return.
  if (!IsInvoking(&Bullet_Linearly::Pool)) Invoke(&Bullet_Linearly::Pool, delayPool);
}

void Bullet_Linearly::ShowBody(bool shown) {
  if (auto* body = bodyOffNow.get()) body->SetActive(shown);
  if (auto* look = bodyLook.get()) look->SetEnabled(shown);
}

void Bullet_Linearly::Pool() {
  stop = true;
  ReturnToPool();
}

void Bullet_Linearly::OnDisable() {
  // A delayed return that was due for the last flight must not pool the next one.
  CancelInvoke(&Bullet_Linearly::Pool);
}

// Calls Pool rather than CallPool, so neither throughAll nor delayPool keeps the bullet flying.
// After false the caller must leave the bullet alone for this frame.
bool Bullet_Linearly::StepOrEndOnHit() {
  PlanMove();
  if (LinecastPlannedMove()) {
    if (engine::Collider2D* hit = hit2D.collider) {
      OnCollide(*hit);
      DestroyedEffect(&hit->gameObject(), transform().position());
    }
    Pool();
    return false;
  }
  TakePlannedMove();
  return true;
}
