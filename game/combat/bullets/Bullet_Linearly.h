#pragma once
// The straight bullet and the base of most kinds: flies along its launch angle at its speed,
// hits by trigger contact and, when fast (or asked to), by line casts from its check points
// each frame; ends at its lifetime or its border. Every step below is virtual so kinds can
// replace it: Awake (creation), OnEnable (enabling), FixedUpdate (ageing and border),
// Update (movement and line casts), OnTriggerEnter2D (contact), OnCollide, DestroyedEffect.
#include <array>
#include <cstddef>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/combat/bullets/Bullet_Object.h"

namespace engine {
class Renderer;
}

class Bullet_Linearly : public Bullet_Object {
 public:
  static constexpr float kLinecastSpeed = 20;  // faster than this, line casts run
  static constexpr int kDefaultHitEffect = 90003;

  // What a frame step and a physics step read lies together at the front, in the two cache
  // lines after the bullet's base, where the world's frame lists ask for it ahead.
  double lifeTime = 0;   // clock time at which the bullet ends
  bool stop = true;      // neither moves, nor tests hits, nor ages
  bool actived = false;  // may still deliver a hit

 protected:
  bool linecastOn = false;

 public:
  float rootBltSpd = 0;            // current speed, units per second
  engine::Vector3 velocityVector;  // unit direction of flight

 protected:
  float distance = 0;  // to move this frame
  engine::Vector3 lastFrame;
  engine::Vector3 estimateFrame;

 public:
  std::array<float, 4> border{-10, 10, -15, 15};  // left x, right x, bottom y, top y

  double startTime = 0;  // clock time of the last SetBullet
  float delayPool = 0;   // template: seconds from the end to the pool
  int idDestroyEfx = kDefaultHitEffect;
  bool throughAll = false;       // template: stays after hits and hits everything it touches
  bool offLinecastMode = false;  // template: speed alone never turns line casts on
  bool fixedOnLinecast = false;  // template: line casts always run

  // A point the line casts start from, with its least cast length, and the bullet's position
  // minus the point's, taken when the bullet wakes.
  struct CheckPoint {
    engine::Ref<engine::Transform> point;
    float radius = 0;
    engine::Vector2 offset;
  };
  // Template: the check points; none takes the children of parentPoints (of no least length),
  // or the bullet's own centre when it has none.
  engine::Ref<engine::Transform> parentPoints;
  std::vector<CheckPoint> checkPoints;

  // Template: the visible body, a child object, or the bullet's own renderer when it draws itself.
  engine::Ref<engine::GameObject> bodyOffNow;
  engine::Ref<engine::Renderer> bodyLook;
  engine::Ref<engine::Transform> pointEfx;  // template: where the hit effect shows

  void SetStaticBullet() override;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;
  void OnDisable() override;

 protected:
  void OnSetBullet() override;
  engine::RaycastHit2D hit2D;

  engine::LayerMask layerMask() const { return bulletInfo.targetLayer; }
  // Whether an object the bullet touched counts (shields pass when throughShield).
  bool Counts(const engine::GameObject& touched) const;

  // The straight frame step's parts: plan the move; line-cast it; take it.
  void PlanMove();
  bool LinecastPlannedMove() { return linecastOn && HitDetected(lastFrame, estimateFrame, layerMask()); }
  void TakePlannedMove();
  // One straight frame step: a line-cast hit on the way is reported, shown and ends the flight
  // at once (back to the pool). False when the bullet ended.
  bool StepOrEndOnHit();
  // Ends the flight by lifetime or border (the physics step's test).
  bool ShouldEnd();

  virtual void OnCollide(engine::Collider2D& hit);
  virtual void DestroyedEffect(engine::GameObject* fxParent, engine::Vector3 fxPosition);

  bool IsOutScreen();
  bool HitDetected(engine::Vector3 pointStart, engine::Vector3 pointEnd, engine::LayerMask targetLayer);
  // A, moved toward B by at least d (and never shorter than A to B).
  static engine::Vector2 GetClampVector(engine::Vector2 a, engine::Vector2 b, float d);

  // Ended without a hit: onDestroy once, then CallPool.
  void OnDestroyed();
  // Back to the pool now, or after delayPool with the body hidden.
  void CallPool();
  void ShowBody(bool shown);
  void Pool();
};

// A straight bullet's frame calls read its frame fields, from lifeTime to border.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Winvalid-offsetof"  // no virtual bases: fixed offsets
template <>
inline constexpr engine::FrameFields engine::kFrameFieldsOf<Bullet_Linearly>{
    offsetof(Bullet_Linearly, lifeTime),
    offsetof(Bullet_Linearly, border) + sizeof(Bullet_Linearly::border) - offsetof(Bullet_Linearly, lifeTime)};
#pragma GCC diagnostic pop
