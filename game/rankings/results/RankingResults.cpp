/*
 * Gives callers the one shared set of ranking hooks, held by foundation::RunState.
 */
#include "game/rankings/results/RankingResults.h"

#include "game/foundation/debug/RunState.h"

RankingResults& RankingResults::Hooks() { return foundation::RunState<RankingResults>(); }
