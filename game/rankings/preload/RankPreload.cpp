#include "game/rankings/preload/RankPreload.h"

#include "game/foundation/debug/RunState.h"

namespace {
struct RankStatics {
  RankResuft rankResuft = RankResuft::Exit;
};
}  // namespace

RankResuft& RankPreload::rankResuft() { return foundation::RunState<RankStatics>().rankResuft; }

void RankPreload::SetPreload(bool /*victory*/, int /*killCount*/, int /*countEnemies*/) {
  rankResuft() = RankResuft::Exit;
}
