#pragma once
// What the escort's contact handlers share: an enemy (tag "Enemy"; bosses are ignored) that
// touches the box costs what RamContact says, through `onHit` when it is set. Enemies in
// `listStaticOneHitEnemies` are not destroyed by the contact and cost 100000.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/Collider2D.h"

class EscortContact : public engine::Component {
 public:
  std::function<void(float damage)> onHit;
  std::vector<int> listStaticOneHitEnemies;

  void OnTriggerEnter2D(engine::Collider2D& other) override;

 protected:
  // The turrets and cannons 30032 to 30036, 30038 and 30040 to 30057, after `first`.
  explicit EscortContact(std::vector<int> first);
};
