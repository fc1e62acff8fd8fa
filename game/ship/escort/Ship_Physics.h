#pragma once
// The escort's hit box contacts: an enemy (tag "Enemy"; bosses are ignored) that rams it
// costs the escort what RamContact says, through `onHit`.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

class Ship_Physics : public engine::Component {
 public:
  std::function<void(float damage)> onHit;
  // The escort's static enemies: turrets and towers as well as the ship's list.
  std::vector<int> listStaticOneHitEnemies;
  std::vector<engine::Ref<engine::Collider2D>> allHitBoxes;

  Ship_Physics();

  void ActiveCollider(bool active);
  void OnTriggerEnter2D(engine::Collider2D& other) override;
};
