/*
 * Walks the two lists by index in one routine, so the waits add up: delays of 1 and 2 seconds show
 * their objects at 1 and 3 seconds.
 */
#include "game/ui/effects/DelayActive.h"

#include "engine/core/GameObject.h"
#include "game/foundation/debug/Debug.h"

void DelayActive::Start() { StartRoutine(ShowInTurn()); }

engine::Routine DelayActive::ShowInTurn() {
  for (std::size_t i = 0; i < allObjects.size(); ++i) {
    // Checked before the wait, so a short delay list ends the row but leaves the objects before it
    // shown.
    if (i >= delayTimes.size()) {
      Morvix::Utility::Debug::LogError("DelayActive on " + name() + ": no delay for object " + std::to_string(i));
      co_return;
    }
    co_await engine::WaitForSecondsRealtime{delayTimes[i]};
    allObjects[i]->SetActive(true);
  }
}
