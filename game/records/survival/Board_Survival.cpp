/*
 * Hands out the run state's survival kind by reference, so assigning through it changes what later
 * reads see.
 */
#include "game/records/survival/Board_Survival.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct SurvivalStatics {
  EndlessType type = EndlessType::Normal;
};
}  // namespace

EndlessType& Board_Survival::type() { return foundation::RunState<SurvivalStatics>().type; }
