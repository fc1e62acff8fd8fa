/*
 * Holds a sword still through stop, with hit box and aim off, until its named events run:
 * SwordCheck turns the aim on, SwordShoot ends it and releases the flight. From then on Update
 * raises rootBltSpd after the base update, by 10 in half a second with delta 20, up to maxSpeed.
 */
#include "game/combat/bullets/Bullet_Sword.h"

#include "engine/anim/Animator.h"
#include "engine/core/MethodRegistry.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/bullets/BulletAngle.h"
#include "game/combat/bullets/SpeedRamp.h"

namespace {

// Registers both methods by name during static initialization; the comma expression runs the calls
// in order and leaves true as the value.
const bool kCallable = (engine::MethodRegistry::Register<Bullet_Sword>("SwordCheck", &Bullet_Sword::SwordCheck),
                        engine::MethodRegistry::Register<Bullet_Sword>("SwordShoot", &Bullet_Sword::SwordShoot), true);

void Switch(const engine::Ref<engine::Component>& component, bool on) {
  if (auto* c = component.get()) c->SetEnabled(on);
}

}  // namespace

Bullet_Sword::~Bullet_Sword() = default;

void Bullet_Sword::OnEnable() {
  stop = true;
  if (auto* box = col2d.get()) box->SetEnabled(false);
  Switch(lookatPlayer, false);
}

void Bullet_Sword::Update() {
  Bullet_Linearly::Update();
  if (actived && !stop) rootBltSpd = RampSpeed(rootBltSpd, maxSpeed, delta, engine::Time::deltaTime());
}

void Bullet_Sword::SwordLaunch() {
  if (auto* anim = animator.get()) anim->SetTrigger("Launch");
}

void Bullet_Sword::SwordRevoke() { ReturnToPool(); }

void Bullet_Sword::SwordCheck() { Switch(lookatPlayer, true); }

void Bullet_Sword::SwordShoot() {
  // The aim goes off before the direction is read, so the sword keeps the heading it is thrown
  // with.
  Switch(lookatPlayer, false);
  velocityVector = BulletAngle::Direction(transform().eulerAngles().z);
  if (auto* box = col2d.get()) box->SetEnabled(true);
  stop = false;
}
