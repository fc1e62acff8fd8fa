#pragma once
// The hit boxes of an enemy, switched off while it is untouchable (after its death by zero
// health, so nothing strikes it again).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class Collider2D;
}

class Enemy_Physics : public engine::Component {
 public:
  bool autoCacheColliders = false;  // template: gather every hit box of the object at creation
  std::vector<engine::Ref<engine::Collider2D>> allColliders;

  // Every hit box enabled exactly when not `invisible`.
  void SetInvisible(bool invisible);
  // Gathers the hit boxes of the object and its children, inactive ones included.
  void GetListColliders();

  void Awake() override;
};
