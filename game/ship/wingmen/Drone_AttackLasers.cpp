/*
 * Drives two lasers with the same pair of deadlines: `timeToActive` ends a charge and
 * `timeToDeactive` ends a burst. Both start at 0, so the first step of an attack opens a burst and
 * damage can begin on the step after it. Drone_Attack7 replaces the base's timed search with its
 * own, while Drone_Attack9 leaves the physics step empty and works in Update.
 */
#include "game/ship/wingmen/Drone_AttackLasers.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Physics2D.h"
#include "game/foundation/pool/IAlive.h"

namespace {

constexpr float kCollapsed = 0.1f;

float Now() { return static_cast<float>(engine::Time::time()); }

// A missing transform or a zero scale counts as 1, so the divisions in ToLaserLength stay defined.
float ScaleX(const engine::Transform* t) { return t && t->localScale().x != 0 ? t->localScale().x : 1; }

// The laser sprite drawn `length` long from its object's origin along its up direction.
void Stretch(engine::SpriteRenderer& laser, float width, float length) {
  // Moving it up by half its length keeps the base at the origin: 4 long sits at y = 2 and spans 0
  // to 4.
  laser.SetSize({width, length});
  laser.transform().SetLocalPosition({0, length / 2, 0});
}

// World length to the laser's own: the pivot's first child, the drone and its slot scale it.
float ToLaserLength(const Drone_Attack& drone, float distance) {
  const engine::Transform* pivot = drone.parentRotate.get();
  const engine::Transform* pivotChild = pivot && pivot->childCount() > 0 ? pivot->GetChild(0) : nullptr;
  return distance / ScaleX(pivotChild) / ScaleX(&drone.transform()) / ScaleX(drone.transform().parent());
}

bool Burnable(const engine::Transform& target) {
  IAlive* alive = target.gameObject().GetComponentInParent<IAlive>();
  return alive && alive->IsAlive() && target.gameObject().activeInHierarchy();
}

}  // namespace

// ---- Drone_Attack7 ----

void Drone_Attack7::FixedUpdate() {
  if (!isAttack) return;
  const float now = Now();
  if (!actived) {
    if (now > timeToActive) {
      actived = true;
      timeToDeactive = now + timeAttack;
    }
    return;
  }
  if (now > timeToDeactive) Charge(now);
  // A target outlives the charge, so the next burst goes on with the same enemy and a search runs
  // only when there is none.
  if (actived && !target) FindAndAttackEnemy();
  if (target && !Burnable(*target)) {
    target = {};
    Charge(now);
  }
  // Collapses the laser on the step that ends the burst; the charging steps return earlier and
  // wouldn't do it.
  if (!actived || !target || !laser) {
    SetLaserHeight(kCollapsed);
    return;
  }
  const engine::Vector3 from = laser->transform().parent()->position(), to = target->position();
  const float distance = engine::Vector2::Distance({from.x, from.y}, {to.x, to.y});
  SetLaserHeight(ToLaserLength(*this, distance) - laser->transform().localScale().y);
  OnBulletCollided(&target->gameObject(), to);
}

void Drone_Attack7::Charge(float now) {
  actived = false;
  timeToActive = now + timeCharge;
}

void Drone_Attack7::SetLaserHeight(float height) {
  // A target nearer than the laser's own y scale gives a negative height, which the floor catches:
  // 0.5 - 1 becomes 0.1.
  if (laser) Stretch(*laser, laser->size().x, std::max(height, kCollapsed));
}

// ---- Drone_Attack9 ----

void Drone_Attack9::StartAttack() {
  Drone_Attack::StartAttack();
  // Fade leaves a hidden laser alone, so no fading runs before the first burst.
  if (laser) laser->gameObject().SetActive(false);
}

void Drone_Attack9::Update() {
  if (!isAttack) return;
  const float now = Now();
  if (actived) {
    if (now <= timeToDeactive) {
      LaserStep();
      return;
    }
    actived = false;
    timeToActive = now + timeCharge;
    if (hitPoint) hitPoint->gameObject().SetActive(false);
  } else if (now > timeToActive) {
    actived = true;
    timeToDeactive = now + timeAttack;
  } else {
    Fade();
  }
}

void Drone_Attack9::LaserStep() {
  if (!laser) return;
  const engine::Vector3 from = laser->transform().position();
  engine::Vector3 end{from.x, kFieldTop, from.z};
  for (const engine::RaycastHit2D& hit :
       engine::Physics2D::LinecastAll({from.x, from.y}, {from.x, kFieldTop}, targetLayer)) {
    if (!hit.collider || hit.collider->gameObject().CompareTag("Shield")) continue;
    end = {hit.point.x, hit.point.y, 0};
    OnBulletCollided(hit.gameObject(), end);
    break;
  }
  if (hitPoint) hitPoint->transform().SetPosition(end);
  const float distance = engine::Vector2::Distance({from.x, from.y}, {end.x, end.y});
  Stretch(*laser, width, ToLaserLength(*this, distance));
  // Undoes the fade, which lowers the alpha of all three parts.
  for (engine::SpriteRenderer* part : {laser.get(), hitPoint.get(), lightPoint.get()})
    if (part) part->SetColor(engine::Color::white());
  laser->gameObject().SetActive(true);
  if (hitPoint) hitPoint->gameObject().SetActive(true);
}

void Drone_Attack9::Fade() {
  if (!laser || !laser->gameObject().activeSelf()) return;
  // Capped so that a long frame can't turn the width negative. At 60 frames a second the step is
  // 0.2, taking a width of 10 to 8, then 6.4.
  const float step = std::min(1.0f, kFadeRate * engine::Time::deltaTime());
  const float w = laser->size().x;
  if (w <= kGone) {
    laser->gameObject().SetActive(false);
    return;
  }
  laser->SetSize({w * (1 - step), laser->size().y});
  engine::Color faded = engine::Color::white();
  faded.a = laser->color().a * (1 - step);
  for (engine::SpriteRenderer* part : {laser.get(), hitPoint.get(), lightPoint.get()})
    if (part) part->SetColor(faded);
}
