#pragma once
// One of ship 19's laser drones, a child of the weapon's drone holder whose own first child
// is the body. Launched, the body flies out 8.8 below the drone's turned holder (5 for a show
// copy), then the drone locks a random live enemy within range and burns it with the
// weapon's main-cannon hit on every frame until its time is up, and flies home.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/render/LineRenderer.h"

namespace engine {
class GameObject;
}
class Player_Attack;

class Player19Laser : public engine::Component {
 public:
  static constexpr float kOutSpeed = 24, kHomeSpeed = 30;
  static constexpr float kPost = -8.8f, kShowCopyPost = -5;
  static constexpr float kStunSeconds = 0.6f;

  float timeToHide = 0;
  bool active = false;  // in a laser period
  bool demo = false;
  bool isAttack = false;  // at its post
  engine::Ref<engine::Transform> target;
  engine::Ref<engine::Transform> parentRotate;  // template: the turret
  engine::Ref<engine::LineRenderer> line;       // template
  engine::Ref<engine::GameObject> lightObject;  // template: the glow while locked
  Player_Attack* playerAttack = nullptr;        // the weapon that deals the burn
  engine::LayerMask targetLayer = 0;
  float checkRange = 10;

  void SetLaser(float duration, bool _demo);
  // Home: the line and glow off, the body back to the holder, then the drone off.
  void Hide();
  void Off();
  void OnEnable() override;
  void Update() override;

 private:
  engine::Transform* Body();
  void Turn();
  void LaserStep();
  bool LockHolds();
  engine::Transform* PickTarget();
  void SetGlow(bool on);
  void ClearLine();
  engine::Routine FlyOut();
  engine::Routine FlyHome();
};
