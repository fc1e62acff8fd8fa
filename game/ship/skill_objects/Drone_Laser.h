#pragma once
// A laser part of a drone skill object: every frame it hurts everything in a long thin box that
// starts at the object and runs along its up direction (down when the object is flipped), and
// cancels the enemy bullets in it. It deals the skill damage of its drone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"
#include "game/combat/core/Damager.h"

namespace engine {
class Collider2D;
}

class Drone_Laser : public engine::Component {
 public:
  int idDrone = 20007;
  Damager damager{0};
  engine::Vector2 point;  // the box's centre, every frame
  engine::Vector2 size{0.3f, 20};
  std::vector<engine::Collider2D*> resuftColliders;
  engine::LayerMask targetLayer = 0;

  void OnEnable() override;
  void Update() override { CheckLaserCollision(); }

  void CheckLaserCollision();
  void OnLaserCollided(engine::Collider2D& collider);
};
