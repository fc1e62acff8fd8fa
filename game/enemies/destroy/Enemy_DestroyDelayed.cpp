/*
 * Puts the base class's end behind a routine; an empty condition counts as met.
 */
#include "game/enemies/destroy/Enemy_DestroyDelayed.h"

void Enemy_DestroyDelayed::Destroy(DestroyType destroyType) { StartRoutine(EndWhenReady(destroyType)); }

engine::Routine Enemy_DestroyDelayed::EndWhenReady(DestroyType destroyType) {
  if (dieEventDelayStart) dieEventDelayStart();
  co_await engine::WaitUntil{[this] { return !condition || condition(); }};
  // The life is claimed only here, so Ended() stays false during the wait.
  Enemy_Destroy::Destroy(destroyType);
}
