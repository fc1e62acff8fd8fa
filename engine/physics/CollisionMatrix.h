#pragma once
// Which of the 32 layers make contacts with which. Every pair collides until told otherwise;
// the matrix is symmetric. Queries do not use it: they take a layer mask of their own.
#include <array>
#include <cstdint>

namespace engine {

// Bit n set: layer n is included.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = 0xffffffffu;
// Every layer but 2, the layer that queries skip unless asked for it by mask.
inline constexpr LayerMask kDefaultRaycastLayers = ~(1u << 2);
inline constexpr int kLayerCount = 32;

class CollisionMatrix {
 public:
  CollisionMatrix() { masks_.fill(kAllLayers); }

  void IgnoreLayerCollision(int a, int b, bool ignore = true);
  bool GetIgnoreLayerCollision(int a, int b) const;
  // The layers that `layer` collides with.
  LayerMask GetLayerCollisionMask(int layer) const;
  // Sets the layers that `layer` collides with, keeping the matrix symmetric.
  void SetLayerCollisionMask(int layer, LayerMask mask);

  bool Collides(int a, int b) const { return (masks_[a & 31] >> (b & 31)) & 1u; }
  LayerMask MaskOf(int layer) const { return masks_[layer & 31]; }
  bool operator==(const CollisionMatrix&) const = default;

 private:
  std::array<LayerMask, kLayerCount> masks_;
};

}  // namespace engine
