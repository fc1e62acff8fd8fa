#pragma once
// Fires groups of barrels in turn when the enemy's animation asks: each Shoot fires the next
// group (a child of allBarrels' entry per barrel), EndShoot starts again from the first.
// The gun itself is usually of type Passive, so it fires only through this component.
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

class Gun_Attack;

class Enemy_Passive_Attack : public engine::Component {
 public:
  engine::Ref<Gun_Attack> attackScript;
  std::function<void()> startShootEvent, stopShootEvent;
  int countBarrel = 0;  // the next group; kept across lives until EndShoot
  std::vector<engine::Ref<engine::Transform>> allBarrels;

  ~Enemy_Passive_Attack() override;
  void StartShoot();
  void Shoot();
  void EndShoot();
};

// Forwards a gun's magazine start and round end to two event lists.
class Enemy_Attack_Event : public engine::Component {
 public:
  engine::Ref<Gun_Attack> attackScript;  // the gun on the same object when left empty
  std::function<void()> startShootEvent, stopShootEvent;

  void Start() override;
};
