/*
 * Keeps one deadline per trigger: Begin sets a long provisional one, and polling TimedOut replaces
 * it once the animator's layer 0 is in the state named like the trigger.
 */
#include "game/enemies/bosses/ClipHandshake.h"

#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "game/foundation/debug/Debug.h"

void ClipHandshake::Begin(std::string_view trigger) {
  trigger_ = std::string(trigger);
  deadline_ = engine::Time::time() + kWithoutState;
  entered_ = false;
}

bool ClipHandshake::TimedOut(const engine::anim::Animator* animator, const std::string& owner) {
  if (!entered_ && animator) {
    const auto state = animator->GetCurrentAnimatorStateInfo(0);
    if (state.IsName(trigger_)) {
      entered_ = true;
      // Set once per Begin, so later polls cannot push it back: a 2.5 s clip entered at 20 s gives
      // up at 23.5 s.
      deadline_ = engine::Time::time() + state.length + kGrace;
    }
  }
  if (!engine::Time::Reached(deadline_)) return false;
  Morvix::Utility::Debug::LogWarning(owner + ": the clip of \"" + trigger_ + "\" never ended; going on");
  return true;
}
