/*
 * Holds the two popup hooks in the run state and decides which stage ends are due for an offer.
 */
#include "game/records/packs/PacksHome.h"

#include "game/foundation/debug/RunState.h"

namespace {

struct PacksHomeStatics {
  PacksHome::Show premiumGifts;
  PacksHome::Show specialPacks;
};

}  // namespace

PacksHome::Show& PacksHome::showPremiumGifts() { return foundation::RunState<PacksHomeStatics>().premiumGifts; }
PacksHome::Show& PacksHome::showSpecialPacks() { return foundation::RunState<PacksHomeStatics>().specialPacks; }

bool PacksHome::IsDueAfterStage(int stageEnds) {
  // Due at 1, 3, 5, 10, 15; the > 0 guard keeps out 0, which % 5 would accept.
  return stageEnds == 1 || stageEnds == 3 || (stageEnds > 0 && stageEnds % 5 == 0);
}
