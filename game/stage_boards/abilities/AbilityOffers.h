#pragma once
// The in-stage abilities a run is offered: on the begin-play board, as the survival and arena
// drops, and as the ability event's drops. An ability is offered while the run may still gain
// it (below its limit, counting what is already on offer), and never
// - ability 3 (three levels) above power level 9,
// - abilities 1 and 2 (overdrive) while tech stat 4 has no points,
// - abilities 12 and 13 (more power points) at the highest tech lab level or once the level
//   cap is 10.
#include <vector>

class AbilityOffers {
 public:
  // A random ability from those allowed, none of `onOffer` counted as held too; -1 when none is left.
  static int GetModeAbilityIndex(int count, const std::vector<int>& onOffer = {});
  // The `count`-th drop of the ability event: the same choice, leaving out the abilities the
  // event has already dropped in this run (its slots 0 to count - 1).
  static int GetDropAbilityIndex(int count);
  // Whether the run may be offered ability `index`, with `onOffer` held as well.
  static bool IsAllowed(int index, const std::vector<int>& onOffer = {});
};
