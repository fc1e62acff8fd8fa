/*
 * Starts a routine on the given component that waits in real time and then makes the call.
 */
#include "game/foundation/time/Extension.h"

#include <utility>

#include "engine/core/Component.h"

namespace {

// Parameters are taken by value so that the suspended routine owns them; a reference could dangle
// before the wait ends.
engine::Routine CallAfterRealSeconds(float seconds, std::function<void()> call) {
  co_await engine::WaitForSecondsRealtime{seconds};
  // Calling an empty std::function would throw.
  if (call) call();
}

}  // namespace

engine::RoutineHandle Extension::InvokeUnscale(engine::Component& behaviour, std::function<void()> callFuction,
                                               float timeDelay) {
  return behaviour.StartRoutine(CallAfterRealSeconds(timeDelay, std::move(callFuction)));
}
