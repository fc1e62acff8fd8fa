/*
 * Zeroes the run's shared counters by assignment, so references taken earlier stay valid.
 */
#include "game/stage_content/progress/WaveCounters.h"

#include "game/foundation/debug/RunState.h"

WaveCounters& WaveCounters::Current() { return foundation::RunState<WaveCounters>(); }

WaveCounters& WaveCounters::Restart() { return Current() = WaveCounters{}; }
