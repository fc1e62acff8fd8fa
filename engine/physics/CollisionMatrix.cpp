/*
 * Edits a table of row masks, writing each pair into both rows so that a lookup agrees in either
 * order; a layer outside 0..31 logs an error and changes nothing.
 */
#include "engine/physics/CollisionMatrix.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {
bool ValidLayer(int layer) {
  if (layer >= 0 && layer < kLayerCount) return true;
  Log::Error("layer " + std::to_string(layer) + " is outside 0..31");
  return false;
}
}  // namespace

void CollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
  if (!ValidLayer(a) || !ValidLayer(b)) return;
  auto set = [&](int row, int column) {
    if (ignore) masks_[row] &= ~(1u << column);
    else masks_[row] |= 1u << column;
  };
  set(a, b);
  set(b, a);
}

bool CollisionMatrix::GetIgnoreLayerCollision(int a, int b) const {
  if (!ValidLayer(a) || !ValidLayer(b)) return false;
  return !Collides(a, b);
}

LayerMask CollisionMatrix::GetLayerCollisionMask(int layer) const { return ValidLayer(layer) ? masks_[layer] : 0u; }

void CollisionMatrix::SetLayerCollisionMask(int layer, LayerMask mask) {
  if (!ValidLayer(layer)) return;
  // Goes pair by pair so that bit `layer` in the other rows follows too. Mask 1 for layer 31 keeps
  // only layer 0.
  for (int other = 0; other < kLayerCount; ++other) IgnoreLayerCollision(layer, other, !((mask >> other) & 1u));
}

}  // namespace engine
