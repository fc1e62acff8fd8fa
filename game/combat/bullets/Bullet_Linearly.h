#pragma once
// The straight bullet and the base of most kinds: flies along its launch angle at its speed,
// hits by trigger contact and, when fast (or asked to), by line casts from its check points
// each frame; ends at its lifetime or its border. Every step below is virtual so kinds can
// replace it: Awake (creation), OnEnable (enabling), FixedUpdate (ageing and border),
// Update (movement and line casts), OnTriggerEnter2D (contact), OnCollide, DestroyedEffect.
#include <array>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/combat/bullets/Bullet_Object.h"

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

  double startTime = 0;          // clock time of the last SetBullet
  bool throughAll = false;       // template: stays after hits and hits everything it touches
  bool offLinecastMode = false;  // template: speed alone never turns line casts on
  bool fixedOnLinecast = false;  // template: line casts always run

  // Template: check points (children of parentPoints) and their least cast lengths.
  engine::Ref<engine::Transform> parentPoints;
  std::vector<engine::Ref<engine::Transform>> checkPoints;
  std::vector<float> pointRadius;

  float delayPool = 0;                         // template: seconds from the end to the pool
  engine::Ref<engine::GameObject> bodyOffNow;  // template: the visible body
  engine::Ref<engine::Transform> pointEfx;     // template: where the hit effect shows
  int idDestroyEfx = kDefaultHitEffect;

  void SetStaticBullet() override;

  void Awake() override;
  void FixedUpdate() override;
  void Update() override;
  void OnTriggerEnter2D(engine::Collider2D& col) override;
  void OnDisable() override;

 protected:
  void OnSetBullet() override;
  std::vector<engine::Vector2> offsets;  // bullet position minus each check point's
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
  void Pool();
};
