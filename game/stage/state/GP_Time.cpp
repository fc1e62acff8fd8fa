/*
 * Keeps the run's time values in one record and works out the target scale anew at each read, so a
 * change to either factor counts at once: a multiplier of 0.5 and a raw scale of 2 give 1.
 */
#include "game/stage/state/GP_Time.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct TimeStatics {
  float timeMulti = 1;
  float rawTimeScale = 1;
  float timeSlowed = 0.0001f;
};
TimeStatics& Statics() { return foundation::RunState<TimeStatics>(); }
}  // namespace

float& GP_Time::timeMulti() { return Statics().timeMulti; }
float& GP_Time::rawTimeScale() { return Statics().rawTimeScale; }
float& GP_Time::timeSlowed() { return Statics().timeSlowed; }
float GP_Time::timeScale() { return timeMulti() * rawTimeScale(); }
void GP_Time::SetTimeScale(float value) { rawTimeScale() = value; }
