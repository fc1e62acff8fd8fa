#pragma once
// Hangs where it was placed until its animation aims it at the ship (SwordCheck) and throws it
// (SwordShoot); then it flies along its rotation and speeds up. The boss arms it with
// SetBullet before activating it.
#include "game/combat/bullets/Bullet_Linearly.h"
#include "game/combat/bullets/IBulletSword.h"

namespace engine {
class Collider2D;
}
namespace engine::anim {
class Animator;
}

class Bullet_Sword : public Bullet_Linearly, public IBulletSword {
 public:
  engine::Ref<engine::Component> lookatPlayer;  // the turret aim on the sword
  engine::Ref<engine::anim::Animator> animator;
  engine::Ref<engine::Collider2D> col2d;  // its hit box
  float maxSpeed = 30;
  float delta = 20;

  ~Bullet_Sword() override;  // out of line, so the animation events' registration is linked in

  void OnEnable() override;
  void Update() override;
  void SwordLaunch() override;
  void SwordRevoke() override;
  // Animation events.
  void SwordCheck();
  void SwordShoot();
};
