#pragma once
// Which layers the contact search puts into the grid and which it probes with. Of each pair of
// layers that collide, the side with fewer colliders is indexed and the other side's colliders
// look it up (a few hundred hit boxes indexed, thousands of bullets probing); a layer that
// collides with itself is indexed and probes itself.
#include <array>
#include <cstdint>

#include "engine/physics/CollisionMatrix.h"

namespace engine {

using LayerCounts = std::array<std::uint32_t, kLayerCount>;

struct PairPlan {
  LayerMask indexed = 0;
  std::array<LayerMask, kLayerCount> probes{};  // probes[l]: the indexed layers that colliders on l look up
};

// `counts[l]`: colliders on layer l. Only layers of `indexable` are chosen to be indexed; a pair
// of layers of which neither is indexable is left out. Ties go to the lower layer.
PairPlan PlanPairs(const LayerCounts& counts, const CollisionMatrix& matrix, LayerMask indexable = kAllLayers);

}  // namespace engine
