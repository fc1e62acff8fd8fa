#pragma once
// A fight object that hurts what it touches on `layerMask` once per life: `damage` nominal,
// scaled by the play mode and stage at the touch (the mini-bosses' sweeps and boomerangs).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/physics/CollisionMatrix.h"

class ContactHit : public engine::Component {
 public:
  engine::LayerMask layerMask = 0;
  float damage = 350;

  void OnEnable() override { touched_.clear(); }
  void OnTriggerEnter2D(engine::Collider2D& other) override;

 private:
  std::vector<engine::Ref<engine::GameObject>> touched_;  // hurt already in this life
};
