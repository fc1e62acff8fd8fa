#pragma once
// Ship 21's attack zone (pool 91021): a circle that, every frame while it is out, hits and
// stuns every enemy hit box inside it and removes every enemy bullet inside it; it closes
// after its duration by shrinking to nothing, and goes back to the pool.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class GameObject;
}

class Player21AttackZone : public engine::Component {
 public:
  static constexpr float kStunSeconds = 2;

  engine::LayerMask allLayers = 0;     // template: what the zone looks at
  engine::LayerMask bulletLayers = 0;  // template: the bullet layers among them
  float radiusAttack = 0;
  std::function<void(engine::GameObject*)> onHitEnemy;
  float timeToHide = 0;
  bool actived = false;

  void SetZone(float radius, float duration, std::function<void(engine::GameObject*)> onHit);
  // Closes the zone: it shrinks away while its object is active, else it goes back at once.
  void Hide();
  // Whether the zone is out (open or closing).
  bool IsOut() const;

  void Update() override;

 private:
  engine::Routine IEHide();
};
