#pragma once
// Whether an object's layer (0 to 31) is one of the layers of a mask.
#include "engine/core/GameObject.h"
#include "engine/physics/CollisionMatrix.h"

inline bool IsInLayerMask(int layer, engine::LayerMask mask) {
  return layer >= 0 && layer < 32 && (mask & (engine::LayerMask{1} << layer)) != 0;
}
inline bool IsInLayerMask(const engine::GameObject& object, engine::LayerMask mask) {
  return IsInLayerMask(object.layer(), mask);
}
