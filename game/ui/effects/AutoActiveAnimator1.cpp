/*
 * Gives each animator its own routine, so the delays run side by side: 1 and 3 mean starts at 1 s
 * and 3 s.
 */
#include "game/ui/effects/AutoActiveAnimator1.h"

#include <algorithm>

#include "engine/anim/Animator.h"

void AutoActiveAnimator1::OnEnable() {
  // Entries without a partner in the other list are left untouched.
  const std::size_t count = std::min(allAnimators.size(), allTimeDelay.size());
  for (std::size_t i = 0; i < count; ++i) {
    if (!allAnimators[i]) continue;
    allAnimators[i]->SetEnabled(false);
    StartRoutine(StartAfter(allAnimators[i], allTimeDelay[i]));
  }
}

engine::Routine AutoActiveAnimator1::StartAfter(engine::Ref<engine::anim::Animator> animator, float delay) {
  co_await engine::WaitForSeconds{delay};
  // Checked again, as the reference may have become empty during the wait.
  if (animator) animator->SetEnabled(true);
}
