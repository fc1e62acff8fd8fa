#pragma once
// A boss beam. Every frame it casts along its own x axis up to MaxBeamLength, stops at the
// first shield in its way (not its own parent's) or, with an impactCallback, at the first
// damageable target unless Through, and draws itself with a textured line. Each physics step
// its line width follows beamSize, which the template's animation drives (clip property
// "BossLaser" "beamSize"); while beamSize is above 0.1 it hurts the one collider its damage
// box overlaps, a box that starts at plasmaPoint and runs along its x axis.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Collider2D;
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

namespace Astrapod {

class BossLaser : public engine::Component {
 public:
  std::function<void(engine::Transform& touched)> impactCallback;  // empty: the beam passes targets
  engine::LayerMask layerMask = 0;                                 // what the beam cast sees
  bool Through = false;
  std::vector<std::string> BeamFrames;  // the first is the texture without AnimateUV
  float beamScale = 1;                  // the texture repeats length x beamScale / 10 times
  float MaxBeamLength = 20;
  float beamSize = 3;  // width multiplier of the line
  bool AnimateUV = false;
  float UVTime = 1;  // texture scroll per second of the 1-second scroll cycle
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::GameObject> rayImpact;  // optional: marks where a stopped beam ends
  engine::Ref<engine::GameObject> rayMuzzle;  // optional: marks the beam's origin

  float beamLength = 0;  // length found by the last cast
  float initialBeamOffset = 0;
  bool hitShield = false;
  float animateUVTime = 0;
  engine::Vector2 point{0, 0};                      // centre of the damage box
  engine::Vector2 size{0.3f, 20};                   // damage box: x length, y width
  engine::Ref<engine::Collider2D> resuftColliders;  // last overlap result
  engine::Ref<engine::Transform> plasmaPoint;       // origin and direction of the damage box
  engine::LayerMask targetLayer = 0;
  float dmg = 100;  // nominal damage per physics step of overlap
  float sizeMult = 0.2f;

  void Raycast();
  void CheckLaserCollision();
  void OnLaserCollided(engine::Collider2D* collider);

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::Vector2 Direction() const;
  // The nearest hit that stops the beam, nullptr when it runs at full length.
  const engine::RaycastHit2D* FindStop(const std::vector<engine::RaycastHit2D>& hits);
};

}  // namespace Astrapod
