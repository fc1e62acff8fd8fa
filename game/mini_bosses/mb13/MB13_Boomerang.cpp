/*
 * Spins the object every frame and moves it as its flight demands: not at all when something else
 * carries it, down the field, or out to the edge and back. The start is read on enabling, so a
 * pooled boomerang must be placed before it is activated.
 */
#include "game/mini_bosses/mb13/MB13_Boomerang.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/pool/PoolingManager.h"

using engine::Vector3;

void MB13_Boomerang::OnEnable() {
  start_ = transform().position();
  outward_ = true;
}

void MB13_Boomerang::Update() {
  const float dt = engine::Time::deltaTime();
  transform().SetEulerAngles({0, 0, transform().eulerAngles().z + kSpin * dt});
  const Vector3 at = transform().position();
  switch (flight) {
    case Flight::Carried: return;
    case Flight::Falls:
      transform().SetPosition({at.x, at.y - speed * dt, at.z});
      if (at.y < kBottom) PoolingManager::PoolObject(&gameObject());
      return;
    case Flight::OutAndBack: {
      const Vector3 goal = outward_ ? Vector3{kEdge, start_.y, start_.z} : start_;
      transform().SetPosition(Vector3::MoveTowards(at, goal, speed * dt));
      // The exact comparison relies on MoveTowards landing on the goal itself.
      if (transform().position() != goal) return;
      if (outward_) outward_ = false;
      else PoolingManager::PoolObject(&gameObject());
      return;
    }
  }
}
