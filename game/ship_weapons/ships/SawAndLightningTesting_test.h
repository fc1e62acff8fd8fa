#pragma once
// The fixture of the saw-and-lightning weapons' tests: the ship weapons' fixture with lightning
// lines to give a weapon and shields to put in a bolt's way.
#include <vector>

#include "engine/core/GameObject.h"
#include "game/ship_weapons/shared/Lightning.h"
#include "game/ship_weapons/ships/ShipWeaponTesting_test.h"

namespace ship_weapon_testing {

class SawAndLightningTest : public ShipWeaponTest {
 protected:
  // `count` lightning lines without a renderer, under `parent`.
  static std::vector<engine::Ref<Lightning>> Lines(engine::GameObject& parent, int count) {
    std::vector<engine::Ref<Lightning>> lines;
    for (int i = 0; i < count; ++i)
      lines.emplace_back(engine::GameObject::Create("Line", &parent.transform()).AddComponent<Lightning>());
    return lines;
  }
  // A wide flat shield hit box at `at` that records what it takes and never breaks.
  combat_testing::DamageProbe& Shield(engine::Vector2 at) {
    engine::GameObject& shield = run.Target(at, {3, 0.1f}, "Shield");
    auto& probe = shield.AddComponent<combat_testing::DamageProbe>(1e9f);
    shield.AddComponent<Obj_Collider>().rootTransform = &shield.transform();
    return probe;
  }
  static int Shown(const std::vector<engine::Ref<Lightning>>& lines) {
    int shown = 0;
    for (const auto& line : lines) shown += line && line->IsActived();
    return shown;
  }
};

}  // namespace ship_weapon_testing
