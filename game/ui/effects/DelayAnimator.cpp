/*
 * Switches the animator off during the activation itself and leaves the rest to a routine, so the
 * trigger is set after the wait, on an animator that is enabled again.
 */
#include "game/ui/effects/DelayAnimator.h"

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"

void DelayAnimator::OnEnable() {
  if (resetRotation) transform().SetEulerAngles({});
  animator->SetEnabled(false);
  StartRoutine(StartLate());
}

engine::Routine DelayAnimator::StartLate() {
  co_await engine::WaitForSeconds{delay};
  animator->SetEnabled(true);
  animator->SetTrigger("Active");
}
