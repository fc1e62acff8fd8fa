#pragma once
// The staged death of a mini-boss, which stays where it is: its die callbacks, the defeat
// effect, the body off a second later, the drops a second after that, then the blast and the
// kill report. It is never pooled.
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/enemies/destroy/Enemy_Destroy.h"

class MB_Destroy : public Enemy_Destroy {
 public:
  engine::Ref<engine::GameObject> efxDefeat;  // template: off until the death
  engine::Ref<engine::GameObject> body;       // template: the visible body

  void Destroy(DestroyType destroyType) override;
  void OnDestroyByZeroHp() override;

 private:
  engine::Routine DieEffect();
};
