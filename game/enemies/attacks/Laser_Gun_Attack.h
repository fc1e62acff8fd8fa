#pragma once
// A beam turret: it aims at the ship, freezes, flickers a thin warning beam five times, fires
// a long beam whose box hurts one collider of the target layers every frame until the beam
// has shrunk away, aims for 2 s and repeats.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

class Enemy_LookAtPlayer;
namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

class Laser_Gun_Attack : public engine::Component {
 public:
  static constexpr float kScaleSpeed = 8;

  engine::Ref<engine::Transform> laser;
  engine::Ref<engine::SpriteRenderer> lightRenderer;
  engine::Ref<Enemy_LookAtPlayer> lookAtPlayer;
  float damage = 0;
  float timedelay = 1;
  float fxScale = 1;
  float maxScale = 8;
  Damager damager{0};
  engine::Vector2 point;
  engine::Vector2 size{0.3f, 20};
  engine::Ref<engine::Collider2D> resuftColliders;
  engine::Ref<engine::Transform> plasmaPoint;
  engine::LayerMask targetLayer = 0;
  bool laserActived = false;

  void OnEnable() override;
  void Update() override;

 private:
  engine::Routine LaserAttack();
  engine::Routine ScaleLaser(float target);
  void SetLaserScale(float y);
  void ShowLight(bool shown);
};
