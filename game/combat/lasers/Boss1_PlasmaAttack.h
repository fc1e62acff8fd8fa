#pragma once
// The plasma turret of boss 1. After `delay` seconds it turns its part toward the ship and
// plays the skeletal animation "Attack4" every `rate` seconds; at each "Banplasma" event of
// the animation it hides the charge glow and fires one pooled plasma bullet along its barrel.
// Until the first attack it turns toward defaultAngle.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class GameObject;
class Transform;
namespace anim {
class SkeletonAnimation;
struct SkeletonEvent;
struct TrackEntry;
}  // namespace anim
}  // namespace engine

namespace Astrapod {

class Boss1_PlasmaAttack : public engine::Component {
 public:
  static constexpr int kAttackTrack = 1;

  // The hit and end callbacks of the bullets it fires.
  virtual void OnBulletNormalDestroyed(engine::GameObject* bullet, engine::Vector3 position);
  virtual void OnBulletNormalCollided(engine::GameObject* hit, engine::Vector3 position);

  engine::Ref<engine::anim::SkeletonAnimation> skeletonAnimation;
  engine::Ref<engine::GameObject> chargeEffect;  // hidden at each shot
  float delay = 2;
  float rate = 6;
  engine::Ref<engine::Transform> parentRotate;  // the part that turns
  engine::Ref<engine::Transform> parentOffset;  // its rotation is taken off the aim
  engine::Ref<engine::Transform> barrel;        // its first child is the muzzle
  float offsetAngle = 0;
  float defaultAngle = 0;
  float lerpAngle = 1;  // aim blend factor per second
  bool rotate = false;
  engine::Ref<engine::Transform> target;
  engine::Vector3 rotation;  // current aim angles
  engine::Vector2 direction;
  float angle = 0;  // last wanted aim angle at the ship
  int bltId = 80038;
  engine::LayerMask targetLayer = 0;
  float dmgBlt = 500;

  engine::Routine Attack();
  void RotateToTarget();
  void HandleEvent(const engine::anim::TrackEntry& entry, const engine::anim::SkeletonEvent& event);
  void Shoot();

  void Start() override;
  void Update() override { RotateToTarget(); }
  void OnDisable() override;
};

}  // namespace Astrapod
