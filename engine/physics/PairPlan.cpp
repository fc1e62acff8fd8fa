/*
 * Visits each unordered pair of layers once and records which side is indexed and which side
 * probes it.
 */
#include "engine/physics/PairPlan.h"

#include <utility>

namespace engine {

PairPlan PlanPairs(const LayerCounts& counts, const CollisionMatrix& matrix, LayerMask indexable) {
  PairPlan plan;
  auto usable = [&](int layer) { return (indexable >> layer) & 1u; };
  for (int a = 0; a < kLayerCount; ++a) {
    if (counts[static_cast<std::size_t>(a)] == 0) continue;
    for (int b = a; b < kLayerCount; ++b) {
      if (counts[static_cast<std::size_t>(b)] == 0 || !matrix.Collides(a, b)) continue;
      // With 300 colliders on a and 20 on b, both usable, b is indexed and a probes; equal counts
      // keep a.
      int index = a, probe = b;
      if (!usable(a) || (usable(b) && counts[static_cast<std::size_t>(b)] < counts[static_cast<std::size_t>(a)]))
        std::swap(index, probe);
      // After the swap, index is unusable only when neither layer is usable.
      if (!usable(index)) continue;
      plan.indexed |= 1u << index;
      plan.probes[static_cast<std::size_t>(probe)] |= 1u << index;
    }
  }
  return plan;
}

}  // namespace engine
