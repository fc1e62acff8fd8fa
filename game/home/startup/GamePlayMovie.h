#pragma once
// The intro of the start-up scene: shown for `duration` seconds of real time (or until a tap
// skips it), after which the start-up goes on.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GamePlayMovie : public engine::Component {
 public:
  // ---- scene data ----
  float duration = 1;

  // True once the intro is over or skipped.
  static bool& IsReady();

  void Start() override;
  void OnPressedButtonSkip();

 private:
  engine::Routine Play();
};
