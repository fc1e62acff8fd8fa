#pragma once
// Weapon test helpers: a weapon that fires nothing, for tests of the stage and the ship that
// only count what they ask of a weapon (derive from it and override the calls to count), and
// a ship root to put a weapon under.
#include <algorithm>
#include <functional>

#include "engine/core/GameObject.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/Player_Attack.h"

namespace weapon_testing {

class IdleWeapon : public Player_Attack {
 public:
  float GetWingCannonDamage() override { return 0; }
  float GetWingCannonMaxPowerDamage() override { return 0; }
  float GetMainCannonDamage() override { return 0; }
  void StartAttack(bool) override {}
  void StopAttack() override {}
  void SkillOn(bool) override {}
  void SkillOff(bool) override {}
  void ResumeAttack() override {}
  // One power level up, to maxLv at most.
  void LevelUp() override {
    if (Player_Ingame* state = playerIngameScript()) state->SetLevel(std::min(state->Level() + 1, maxLv()));
  }
};

// The weapon `W` of ship `id` below a fresh ship root at the origin, whose in-stage state
// (a 6 s super power-up) lands in `ingame`; `configure` sets the weapon's template values
// before it is created.
template <class W>
W& MakeWeapon(int id, Player_Ingame*& ingame, const std::function<void(W&)>& configure = {}) {
  auto& root = engine::GameObject::Create("Ship");
  ingame = &root.AddComponent<Player_Ingame>();
  ingame->superDuration = 6;
  auto& body = engine::GameObject::Create("Body", &root.transform());
  body.SetActive(false);
  W& weapon = body.AddComponent<W>();
  weapon.id = id;
  if (configure) configure(weapon);
  body.SetActive(true);
  ingame->currentPlayer = weapon;
  return weapon;
}

}  // namespace weapon_testing
