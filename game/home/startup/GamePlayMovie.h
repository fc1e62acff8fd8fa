#pragma once
// The intro: shown for `duration` seconds of real time (or until a tap skips it), after which
// the start-up goes on. Each showing plays it from the start: the campaign map shows it again
// on its movie button and waits for that showing's end.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

class GamePlayMovie : public engine::Component {
 public:
  // ---- scene data ----
  float duration = 1;

  // True once the intro showing now (or last) is over or skipped.
  static bool& IsReady();

  void OnEnable() override;
  void OnPressedButtonSkip();

 private:
  engine::Routine Play();
};
