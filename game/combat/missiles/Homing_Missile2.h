#pragma once
// The missile that chooses the first live enemy in reach (optionally only above it), searches
// every physics step until it has one, and turns until its lock time or its largest turn.
#include <vector>

#include "game/combat/missiles/Homing_Steered.h"

namespace Astrapod::Bullet {

class Homing_Missile2 : public Homing_Steered {
 public:
  std::vector<int> listIgroneEnemies{30009, 30015, 30016, 30029, 30030, 38002, 30032, 30033,
                                     30034, 30035, 30036, 30037, 30038, 30040, 30041};
  float timeDelay = 0.5f;    // launch delay before the first search
  float timeToBlock = 0.5f;  // lock delay after a successful search
  bool targetHigh = false;   // template: only targets above the missile

  void Update() override;

 protected:
  void OnSetBullet() override;
  bool IsOutOfBounds() const override;
  void SearchTarget() override;
  bool AcceptsContact(const engine::Collider2D& col) const override;
};

}  // namespace Astrapod::Bullet
