#pragma once
// The attack gate on an enemy's screen-test area: the enemy is harmless and unhurt from each
// enabling until the area first touches the camera's trigger area (tag "MainCamera").
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/combat/core/ICanAttack.h"

namespace engine {
class GameObject;
}

class AutoHideCollider2D : public engine::Component {
 public:
  engine::Ref<engine::GameObject> parent;  // the enemy whose gate this drives
  engine::Ref<ICanAttack> iCanAttack;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerStay2D(engine::Collider2D& other) override;
};
