#pragma once
// The pooled marks that the map and the stage entry board put on their own buttons. Each board
// keeps its mark in a reference, taken from the pool on first need; without a pool in the scene
// nothing is shown.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/ui/templates/PooledMarks.h"

namespace BoardMarks {

inline constexpr int kPointerPool = Astrapod::Gameplay::GP_Tutorials::kFocusMarkerPoolId;
inline constexpr int kRingPool = PooledMarks::kFocusRing;
inline constexpr engine::Vector3 kRingOnBack{0.7f, 0.65f, -0.1f};

// The mark kept in `mark`, taken from pool `pool` the first time; nullptr without a pool.
engine::GameObject* Pooled(engine::Ref<engine::GameObject>& mark, int pool);

// The tutorial pointer (`kPointerPool`) hidden, moved onto `target`: an arrow just off its right
// edge pointing at it, drawn in front of it and nudging toward it, so it reads as "tap here"
// and not as a choice made; then shown. The arrow's tip just overlaps the edge, so it hides
// nothing of the caption.
inline constexpr float kPointerSize = 0.7f;
inline constexpr const char* kPointerSprite = "Tut_Pointer";
void PointAt(engine::Ref<engine::GameObject>& pointer, engine::GameObject& target);

// While home has news, the ring (`kRingPool`) on `back` at `kRingOnBack`, drawn just in front
// of the button; otherwise a ring already taken is hidden.
void SetNoticeRing(engine::Ref<engine::GameObject>& ring, engine::GameObject* back);

}  // namespace BoardMarks

// On a pointer: slides it to the right of where it was placed and back, once a second (real
// time, so a paused or slowed game still shows it).
class PointerNudge : public engine::Component {
 public:
  static constexpr float kTravel = 0.1f, kPeriod = 0.9f;
  engine::Vector3 rest;  // the local position it was placed at
  void Update() override;
};
