#pragma once
// How a called droid flies: for its time-out it hovers over the play field (near its target,
// or near an enemy when idle, or toward a random idle point every 2 s), then it leaves upward
// and goes back to the pool. The collecting droid (Droid_Movement1) fetches pick-ups on a
// tether to the ship; the fighting droid (Droid_Movement2) hovers above enemies and turns its
// gun pivots toward its target.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class Collider2D;
class LineRenderer;
}  // namespace engine

class Droid_Movement : public engine::Component {
 public:
  static constexpr float kExitY = 15;
  static constexpr float kIdleEvery = 2;

  engine::LayerMask targetLayer = 0;  // what the droid fetches or aims at
  engine::LayerMask enemyLayer = 0;   // the enemies it hovers near
  engine::Ref<engine::Transform> player;
  engine::Ref<engine::Transform> target;  // the ship when idle
  float speed = 3;
  double timeToMove = 0;
  double timeToOut = 0;
  engine::Vector3 freePosition;  // the idle destination, then the exit point
  bool isTimeOut = false;
  engine::Ref<engine::Transform> enemy;
  engine::Ref<engine::Transform> saveTarget;
  engine::Vector2 offset;

  void Start() override { GetPlayer(); }
  void OnEnable() override;
  void FixedUpdate() override;

  virtual void GetPlayer();
  virtual void GetTarget(engine::LayerMask layerTarget);

 protected:
  // What tells the two droids apart.
  struct Style {
    float exitHalfWidth;    // the exit x is uniform in [-w, w]
    float idleRadius;       // the border radius round the idle point
    float targetRadius;     // the border radius round a target
    float enemyOffset;      // hover this far above (+) or below (-) an enemy
    float borderThreshold;  // a centre above this y is hovered from below
  };
  explicit Droid_Movement(Style style) : style_(style) {}

  // The play field |x| < 5.4, |y| < 9.6, and what of `mask` lies in its box.
  static bool InField(engine::Vector3 point);
  static std::vector<engine::Collider2D*> InPlayField(engine::LayerMask mask);

  virtual void OnTimeOut() {}
  // The target exists, lies inside the play field and is active.
  bool IsValid(const engine::Transform* candidate) const;
  bool TargetIsShip() const { return target.get() == player.get(); }
  void MoveTo(engine::Vector3 point, float step);
  // Moves toward the hover point, falling back to the ship as target first when the target
  // is gone; then, when idle, a new idle point every 2 s and a new target search.
  void Hover();
  void IdleSearch();
  engine::Vector3 GetFreePosition();
  engine::Vector3 GetBorderPosition(engine::Vector3 center, float radius);
  int DroidId() const;

 private:
  Style style_;
};

// The collecting droid (droid 101's template).
class Droid_Movement1 : public Droid_Movement {
 public:
  static constexpr float kPullDistance = 5, kTakeDistance = 0.5f;
  static constexpr float kLeaveSpeed = 4;

  engine::Ref<engine::LineRenderer> lineRenderer;  // the tether, two points

  Droid_Movement1() : Droid_Movement({3, 2, 0.1f, -2, 0}) {}
  void OnEnable() override;
  void Update() override;
  // The first pick-up in the field: the pick-ups' layer is shared with other areas.
  void GetTarget(engine::LayerMask layerTarget) override;

 protected:
  void OnTimeOut() override { HideTether(); }

 private:
  void HideTether();
  static bool IsPickUp(const engine::GameObject& object);
  // Pulls the pick-up when near, takes it when it has arrived; true when taken.
  bool Fetch(engine::GameObject& item);
};

// The fighting droid (droids 102 and 103's templates).
class Droid_Movement2 : public Droid_Movement {
 public:
  std::vector<engine::Ref<engine::Transform>> parentRotates;  // the gun pivots
  bool rotateToTarget = false;
  float offsetAngle = -90;
  float lerpAngleSpeed = 15;
  engine::Vector3 direction;
  engine::Vector3 rotation;
  float angle = 0;

  Droid_Movement2() : Droid_Movement({10, 3, 3, 1.5f, 8}) {}
  void Update() override;

 private:
  void Aim();
  void TurnPivots(float toward);
};
