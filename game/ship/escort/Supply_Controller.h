#pragma once
// The supply crate 38002: the ship collects it by staying within `radius` of it until the
// loading circle is full. A line links ship and crate while loading; leaving starts a short
// grace period, after which the progress is lost. A collected crate turns its spinning part
// to 0, bursts (effect 90041), goes back to the pool and is counted (OnPoolEnemy, GetSupply).
//
// States: waiting -> linked ("Touch") -> grace ("PreBreak") -> linked again (no trigger,
// progress kept) or waiting ("Break", progress 0); linked -> collected ("Done").
#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "game/ui/effects/Rotate.h"

namespace Astrapod {

class Supply_Controller : public engine::Component {
 public:
  static constexpr int kPoolId = 38002;
  static constexpr int kPoolBurst = 90041;
  static constexpr float kStep = 0.02f;  // progress per step, and the least time between steps
  static constexpr engine::Vector3 kLineHidden{0, 0, -99};

  engine::Ref<engine::Transform> player;
  float radius = 4.5f;
  bool isSupplying = false;
  bool isSuccess = false;
  bool isBreak = false;
  float timeBreak = 0.5f;
  engine::Ref<engine::LineRenderer> lineRenderer;
  engine::Ref<engine::Renderer> circleLoader;
  engine::Ref<engine::anim::Animator> anim;
  float timeGetSupply = 2;
  engine::Ref<Rotate> rotateScript;
  float supplyTime = 0;
  float breakTime = 0;

  void OnEnable() override;
  // Back to the pool, then OnPoolEnemy with the crate and GetSupply.
  void Pool();

 private:
  engine::Routine CheckSupply();
  void Step();
  void Collected();
  void SetFill(float fraction);
  void Trigger(const char* name);
  void SetLine(engine::Vector3 ship, engine::Vector3 crate);
};

}  // namespace Astrapod
