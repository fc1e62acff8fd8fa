#pragma once
// The ship weapons' fixture: a headless run with a pool whose ship bullets record how they
// were fired, a ship root with its in-stage state, and damageable targets on the enemy layer.
//
//   auto& weapon = MakeWeapon<Player_Attack_1>(10001);
//   weapon.StartAttack(true);
//   Seconds(1);
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "game/combat/guns/GunTesting_test.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/core/Player_Ingame.h"
#include "game/ship_weapons/core/WeaponTesting_test.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"

namespace ship_weapon_testing {

using namespace gun_testing;

class ShipWeaponTest : public ::testing::Test {
 protected:
  // Registers a recording bullet for each pool id the ships under test fire.
  static void RegisterShipBullets(std::initializer_list<int> ids) {
    for (int id : ids) RegisterTestBullet<RecordingBullet>(id);
  }
  void SetUp() override {
    RecordingBullet::armed.clear();
    GameMode::playMode() = PlayMode::Normal;
    GP_States::gameState() = GameState::Playing;
    Player_Get_Datas::abilityCount() = [this](int ability) { return abilities(ability); };
  }

  // The weapon `W` of ship `id` under a fresh ship root, aiming at the enemy layer (the ships
  // with one target layer).
  template <class W>
  W& MakeWeapon(int id, std::function<void(W&)> configure = {}) {
    return weapon_testing::MakeWeapon<W>(id, ingame, [&configure](W& weapon) {
      if constexpr (requires { weapon.targetLayer; }) weapon.targetLayer = kEnemyMask;
      if (configure) configure(weapon);
    });
  }
  // A damageable target on the enemy layer with `health`.
  combat_testing::RecordingTarget& Enemy(engine::Vector2 at, float health = 1e6f, int poolId = 30001) {
    auto& go = run.Target(at);
    go.AddComponent<ObjectPool>().id = poolId;
    auto& target = go.AddComponent<combat_testing::RecordingTarget>(health);
    go.AddComponent<Obj_Collider>().rootTransform = &go.transform();
    return target;
  }
  // A holder under `parent` whose children are muzzles at `xs`, 0.3 up.
  static engine::GameObject& Muzzles(engine::Transform& parent, std::initializer_list<float> xs) {
    auto& holder = engine::GameObject::Create("Muzzles", &parent);
    for (float x : xs)
      engine::GameObject::Create("Muzzle", &holder.transform()).transform().SetLocalPosition({x, 0.3f, 0});
    return holder;
  }
  // Formations under `parent` of 1, 2 and 3 points, `height` up, point p at (p - 1) x `spacing`.
  static std::vector<engine::Ref<engine::Transform>> Formations(engine::Transform& parent, float spacing,
                                                                float height) {
    std::vector<engine::Ref<engine::Transform>> sets;
    for (int points : {1, 2, 3}) {
      auto& set = engine::GameObject::Create("Formation", &parent);
      for (int p = 0; p < points; ++p)
        engine::GameObject::Create("Point", &set.transform())
            .transform()
            .SetLocalPosition({static_cast<float>(p - 1) * spacing, height, 0});
      sets.emplace_back(&set.transform());
    }
    return sets;
  }
  // The shots of pool id `id` recorded so far.
  static int Fired(int id) {
    int n = 0;
    for (const Armed& a : RecordingBullet::armed) n += a.id == id;
    return n;
  }
  void Seconds(float s) { run.Seconds(s); }

  BulletRun run;
  Player_Ingame* ingame = nullptr;
  std::function<int(int)> abilities = [](int) { return 0; };
};

}  // namespace ship_weapon_testing
