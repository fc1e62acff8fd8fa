#pragma once
// Burning: until burnDuration the enemy takes burnDamager every physics step through the
// hub's damage step, with a burn effect shown on it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/combat/core/Damager.h"

class Enemy_Burned : public engine::Component {
 public:
  std::function<void(Damager&)> burnedCallbackEvent;  // the tick; the hub sets it at each start
  engine::Ref<engine::Transform> pointEffect;         // template: where the effect sits
  double burnDuration = 0;                            // burning up to this game time; 0: not
  Damager burnDamager{0};
  std::vector<int> allDestroyEffects{90002};
  engine::Ref<engine::GameObject> goBurnEffect;

  void Init() { burnDuration = 0; }
  void StopBurn() { burnDuration = 0; }
  // Burns for `duration` seconds at `damager`'s damage x `burnDamage` per tick, keeping its
  // kill callback.
  void Burn(const Damager& damager, float burnDamage, float duration);

  void FixedUpdate() override;
};
