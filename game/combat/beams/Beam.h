#pragma once
// A continuous beam drawn with line renderers that finds, every physics step, what it touches
// by a cast from its own position along its own rotation (angle from +x). It deals no damage:
// it tells its owner's impactCallback which hit box it touched, and the owner hurts it through
// the hit box's Obj_Collider, so the owner's damage is a damage per physics step.
//
//   beam.impactCallback = [this](engine::Transform& hit) { Hurt(hit); };
//
// A Single beam is one segment that stops at the first damageable target (or runs at full
// length); a Reflex beam bounces off the side walls in up to maxReflexCount segments and
// reports every damageable target along every segment.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class GameObject;
class LineRenderer;
class Transform;
}  // namespace engine

enum class BeamType { Single = 0, Reflex = 1 };

class Beam : public engine::Component {
 public:
  std::function<void(engine::Transform& touched)> impactCallback;  // empty: nothing is reported
  bool isAttacking = true;  // false: no report, and a Single beam never stops at a target
  engine::LayerMask layerMask = 0;
  BeamType beamType = BeamType::Single;
  bool OneShot = false;                 // casts only when asked (OnSpawned), not every physics step
  bool Through = false;                 // a Single beam is drawn at full length even on a target
  std::vector<std::string> BeamFrames;  // texture frames; the first is the texture without AnimateUV
  float beamScale = 1;                  // the texture repeats length x beamScale / 10 times
  float MaxBeamLength = 20;
  float beamSize = 3;  // width multiplier of every line renderer of the beam
  bool AnimateUV = false;
  float UVTime = 1;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::GameObject> rayImpact;  // optional for Single, needed by Reflex
  engine::Ref<engine::GameObject> rayMuzzle;  // optional for Single, needed by Reflex
  int maxReflexCount = 3;

  int frameNo = 0;
  float beamLength = 0;  // drawn length of a Single beam and the length of its next cast
  float initialBeamOffset = 0;
  std::vector<engine::Ref<engine::LineRenderer>> listLineRenderers;  // Reflex: [0] is lineRenderer
  std::vector<engine::Ref<engine::GameObject>> listMuzzles;          // Reflex: [0] is rayMuzzle
  float yMax = 9.6f;
  float yMin = -9.6f;
  float animateUVTime = 0;
  std::vector<engine::Vector3> listPoints;  // corners of the last Reflex path
  engine::Vector2 A1, A2, B1, B2, M;

  // One cast and redraw.
  void Raycast();
  // The Reflex path: computes listPoints, draws the segments and reports along them.
  void BeamReflex();
  // Frame-animation hooks a template may bind to its own events.
  void OnSpawned();
  void OnDespawned() { frameNo = 0; }
  void Animate();
  void OnFrameStep();

  void Awake() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::Vector2 Direction() const;
  void ComputeReflexPath();
  void DrawAndReportSegments();
  // Reports the touched hit box when its adapter leads to something that can be damaged.
  bool ReportIfDamageable(engine::GameObject& touched);
  void SetTextureOffsets(float offset);
};
