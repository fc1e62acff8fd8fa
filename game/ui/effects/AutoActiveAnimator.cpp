/*
 * Switches every animator off before the routine starts, since the routine enables the first one
 * without waiting.
 */
#include "game/ui/effects/AutoActiveAnimator.h"

#include "engine/anim/Animator.h"

void AutoActiveAnimator::OnEnable() {
  for (const auto& animator : allAnimators) animator->SetEnabled(false);
  StartRoutine(StartInTurn());
}

engine::Routine AutoActiveAnimator::StartInTurn() {
  for (std::size_t i = 0; i < allAnimators.size(); ++i) {
    // With a delay of 0.5, three animators start at 0, 0.5 and 1 s.
    if (i > 0) co_await engine::WaitForSeconds{delay};
    allAnimators[i]->SetEnabled(true);
  }
}
