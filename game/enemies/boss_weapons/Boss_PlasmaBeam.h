#pragma once
// A boss's plasma beam drawn by a line renderer: two guide lines close in on its axis, the
// beam grows to full width, burns one collider in its box on the target layers every physics
// step while it is wide enough, and narrows away. Driven (StartAttack holds it at full width
// until StopAttack) or self-running (isStart: fire 4 s, rest 2 s, for ever).
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace engine {
class LineRenderer;
class SpriteRenderer;
class Collider2D;
}  // namespace engine

class Boss_PlasmaBeam : public engine::Component {
 public:
  static constexpr float kWidthSpeed = 20;  // units of width per second
  static constexpr float kMinHitWidth = 0.2f;

  engine::Ref<engine::LineRenderer> laser;
  engine::Ref<engine::SpriteRenderer> lightRenderer;
  float damage = 0;
  float timedelay = 1;
  engine::Ref<engine::Transform> line1, line2;
  bool isStart = false;
  float fxScale = 1;
  float maxScale = 8;
  float spdLine = 1;
  engine::RoutineHandle attackCoroutine;
  Damager damager{0};
  engine::Vector2 point;
  engine::Vector2 size{0.3f, 20};
  engine::Ref<engine::Collider2D> resuftColliders;
  engine::Ref<engine::Transform> plasmaPoint;
  engine::LayerMask targetLayer = 0;
  engine::Vector2 boxSize;
  bool laserActived = false;

  void StartAttack();
  void StopAttack();

  void OnEnable() override;
  void FixedUpdate() override;

 private:
  engine::Routine Attack();
  engine::Routine EndAttack();
  engine::Routine LaserAttack();
  engine::Routine GuideLines();
  engine::Routine Fire();
  engine::Routine ScaleLaser(float target);
  engine::Routine Narrow();
  void SetWidth(float width);
  float Width() const;
  void ShowLight(bool shown);
  void ShowLines(bool shown);
  void SwitchOff();
};
