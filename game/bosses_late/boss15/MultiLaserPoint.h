#pragma once
// One end of Boss 15's wall lasers, on a pooled object (90061). A wall places an end on each
// slot it reserves (Connect without a target), then joins each left end to its right partner
// (Connect with it): the left end plays "Active", whose clip arms the damage check, disarms it
// and at its end asks the boss to release the pair. While armed, the first collider on the
// target layers inside the line's box takes the scaled damage every frame, as long as the
// animated line is wider than 1.2.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Collider2D;
class LineRenderer;
class Transform;
namespace anim {
class Animator;
}
}  // namespace engine

class MultiLaserPoint : public engine::Component {
 public:
  static constexpr int kPoolId = 90061;
  // Widths of the hit box: the line's width multiplier over 6; at most this hurts nothing.
  static constexpr float kWidthPerMultiplier = 1.f / 6, kHarmlessWidth = 0.2f;

  float dmg = 200;
  int index = 0;  // the slot it stands on
  std::function<void(int)> onDisconnect;
  engine::Ref<engine::anim::Animator> anim;
  engine::Vector2 point;
  engine::Ref<engine::LineRenderer> laser;
  engine::Ref<engine::Collider2D> resuftColliders;
  engine::LayerMask targetLayer = 0;
  engine::Vector2 boxSize;
  bool laserActived = true;
  engine::Ref<engine::Transform> pointA;
  engine::Ref<engine::Transform> pointB;

  MultiLaserPoint();

  // Places the end (no target) or joins it to its partner's end.
  void Connect(engine::Transform* targetPoint);
  // Clip events of "Active".
  void OnActive() { laserActived = true; }
  void OnDeavtive() { laserActived = false; }
  void Disconnect();

  void Update() override;
};
