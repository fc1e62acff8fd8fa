#pragma once
// The pooled root of a pick-up: its pool id, and the pick-up interface, handed to its motion.
#include "engine/core/Transform.h"
#include "game/foundation/pool/Sub_Object.h"
#include "game/stage_content/drops/IItem.h"
#include "game/stage_content/items/Item_Movement.h"

class Sub_Item : public Sub_Object, public IItem {
 public:
  engine::Ref<Item_Movement> movementScript;  // template

  void BurstOut(engine::Vector2 _center, engine::Vector2 _target) override {
    movementScript->BurstOut(_center, _target);
  }
  void CollectTo(engine::Transform& _target) override { movementScript->CollectTo(_target); }
  bool IsForceCollect() override { return movementScript->forceTarget; }
};
