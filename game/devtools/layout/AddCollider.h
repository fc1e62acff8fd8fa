#pragma once
// Adds the hit-box adapter to every object below this one (inactive ones too) that has a 2D
// collider, lies on one of the `filterLayer` layers and has no adapter yet. `work` is a one-shot
// switch: it acts at the next update and clears itself.
#include "engine/core/Component.h"
#include "engine/physics/CollisionMatrix.h"

class AddCollider : public engine::Component {
 public:
  engine::LayerMask filterLayer = 0;  // no layer
  bool work = false;

  void Update() override;
  // The adapters added.
  int AddAdapters();
};
