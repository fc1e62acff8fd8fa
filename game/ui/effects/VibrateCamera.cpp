/*
 * The static calls store the requested step count and pass the level to the registered instance,
 * which decides whether to start a routine. That routine counts down the shared steps left and
 * moves the transform, and StopVibrate ends every shake, finished or cut short. The request must
 * be stored before ActionVibrate runs, since both the comparison and the new routine read it.
 */
#include "game/ui/effects/VibrateCamera.h"

#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/foundation/debug/RunState.h"

namespace {

// `requested` and `left` are separate so that a request which yields does not change the running
// shake's count.
struct ShakeState {
  engine::Ref<VibrateCamera> instance;
  std::int32_t requested = 10;
  std::int32_t left = 0;
  bool running = false;
};

ShakeState& Shake() { return foundation::RunState<ShakeState>(); }

constexpr float kStepSeconds = 0.01f;

}  // namespace

engine::Ref<VibrateCamera>& VibrateCamera::instan() { return Shake().instance; }
std::int32_t& VibrateCamera::timeVibrate() { return Shake().requested; }
std::int32_t& VibrateCamera::timeVibrateOld() { return Shake().left; }
bool& VibrateCamera::isVibrate() { return Shake().running; }

void VibrateCamera::ActionVibrateStatic() {
  if (!instan()) return;
  timeVibrate() = instan()->tVibrate;
  instan()->ActionVibrate(0);
}

void VibrateCamera::ActionVibrateStatic(std::int32_t steps) { ActionVibrateStatic(steps, 0); }

void VibrateCamera::ActionVibrateStatic(std::int32_t steps, float level) {
  if (!instan()) return;
  timeVibrate() = steps;
  instan()->ActionVibrate(level);
}

void VibrateCamera::StopVibrateStatic() {
  if (instan()) instan()->StopVibrate();
}

bool VibrateCamera::IsVibrating() { return isVibrate() && instan() && instan()->ShakeStepping(); }

void VibrateCamera::Start() {
  // A later component leaves a live instance in place; it registers only if none exists when it
  // starts.
  if (!instan()) instan() = this;
  timeVibrate() = tVibrate;
  posCamera = transCameraVibrate->localPosition();
}

// A shake whose routine ended with its object (deactivated, or gone with its scene) leaves
// the running flag and its steps behind; only a shake still stepping holds off a request.
bool VibrateCamera::ShakeStepping() const { return corVibrate && world().routines().IsRunning(corVibrate); }

void VibrateCamera::ActionVibrate(float level) {
  if (isVibrate()) {
    // With 30 steps left, a request for 10 or 30 is dropped and one for 50 goes on to replace the
    // shake.
    if (ShakeStepping() && timeVibrateOld() >= timeVibrate()) return;  // the running shake is longer
    StopVibrate();
  }
  corVibrate = StartRoutine(Vibrate(level));
}

void VibrateCamera::StopVibrate() {
  if (corVibrate) StopRoutine(corVibrate);
  corVibrate = {};
  transCameraVibrate->SetLocalPosition(posCamera);
  isVibrate() = false;
}

engine::Routine VibrateCamera::Vibrate(float level) {
  isVibrate() = true;
  const float limit = level > 0 ? level : levelVibrate;
  timeVibrateOld() = timeVibrate();
  engine::Random& random = engine::Random::Global();
  for (;;) {
    // Checked before each move, so a count of 3 gives three offsets and rests on the fourth pass;
    // a count of 0 or less rests at once.
    if (timeVibrateOld() < 1) {
      StopVibrate();
      co_return;
    }
    --timeVibrateOld();
    const float u = random.Range(-limit, limit);
    const float v = random.Range(-limit, limit);
    // Offsets are taken from the rest position and not the current one, so steps do not drift; z
    // stays at rest.
    transCameraVibrate->SetLocalPosition({posCamera.x + u, posCamera.y + v, posCamera.z});
    co_await engine::WaitForSecondsRealtime{kStepSeconds};
  }
}
