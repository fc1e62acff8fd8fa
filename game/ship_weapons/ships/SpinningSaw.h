#pragma once
// The spinning saw of ships 6 and 8 and of the demonstration weapon: a saw object with its
// trigger (Saw_Physics) and picture that, once let out, trails its owner closely (never more
// than 0.5 behind in x or y), spins, and grows or shrinks toward its size; put away, it sits
// on its owner at scale 0 and stands still.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class Saw_Physics;

struct SpinningSaw {
  static constexpr float kSpin = 600;  // degrees per second while out

  engine::Ref<engine::GameObject> sawParent;        // template: the saw
  engine::Ref<engine::SpriteRenderer> sawRenderer;  // template
  std::array<std::string, 2> sawSprites;            // template: normal, super power
  engine::Ref<Saw_Physics> sawPhysics;              // template
  float speedSawLerp = 28;                          // how fast it catches up, per second
  float speedRotate = 0;                            // degrees per second
  engine::Vector3 sawRotation;                      // template: extra turn about x and y a step
  float size = 0.8f;                                // the scale it moves toward
  bool hide = false;
  engine::Vector3 estimatePosition;

  // One step of `dt` seconds toward `owner`: the position follows (clamped to 0.5 in x and y),
  // the scale moves toward `size` by at most 4 a second unless the saw is put away or
  // `alwaysScale`, and the saw turns.
  void Move(engine::Vector3 owner, float dt, bool alwaysScale = false);
  // Lets the saw out into the scene at `spin` degrees a second, at scale `startScale`.
  void LetOut(float spin, float startScale);
  // Puts the saw away on `owner`, still and at scale 0.
  void PutAway(engine::Transform& owner);
  // The saw's look, its target size and the layers it acts on.
  void SetMode(bool super, float targetSize, engine::LayerMask layers);
  void Deactivate();
};
