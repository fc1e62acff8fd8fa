#pragma once
// One of drone 20009's vertical lasers: it stands from its base to the top of the field, slides
// sideways toward its end point, speeding up, and goes back to the pool there. What its
// trigger touches on its layers is hurt with the drone's skill damage (critical hits by the
// run's ability 24), enemy bullets are cancelled.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class BoxCollider2D;
class GameObject;
class SpriteRenderer;
}  // namespace engine

class Drone10_Lasers : public engine::Component {
 public:
  static constexpr int kDrone = 20009;
  static constexpr float kStartSpeed = 3, kAcceleration = 3;
  static constexpr float kArrived = 0.2f;
  static constexpr float kTopEdge = 9.6f;
  static constexpr float kBoxWidth = 0.64f;

  bool moving = false;
  engine::Vector3 dicrection;
  engine::Vector3 end;
  float speed = 0;
  engine::LayerMask layerMask = 0;
  engine::Ref<engine::SpriteRenderer> laser, lightPoint, hitPoint;
  engine::Ref<engine::BoxCollider2D> box;
  float width = 10;

  void SetLaser(engine::Vector3 start, engine::Vector3 endPoint, int direct);
  void OnBulletCollided(engine::GameObject* obj, engine::Vector3 position);

  void Update() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

 private:
  void Redraw();
};
