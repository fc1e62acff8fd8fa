#pragma once
// A button of a tab bar: glides over four frames to its place, its scale (chosen or plain) and
// the dark cover's alpha (clear when chosen, half dark otherwise). A new state cancels the
// glide that runs.
#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class SpriteRenderer;
}

class Tab_Button : public engine::Component {
 public:
  static constexpr int kGlideFrames = 4;

  // ---- scene data ----
  engine::Ref<engine::SpriteRenderer> coverRenderer;

  void SetButtonState(bool isSelect, float posX, float scaleMin, float scaleMax);

 private:
  engine::Routine ChangeButtonState(bool isSelect, float posX, float scaleMin, float scaleMax);
  engine::RoutineHandle changeStateCoroutine;
};
