#pragma once
// The ship weapons' fixture: a headless run with a pool whose ship bullets record how they
// were fired, a ship root with its in-stage state, and damageable targets on the enemy layer.
//
//   auto& weapon = MakeWeapon<Player_Attack_1>(10001);
//   weapon.StartAttack(true);
//   Seconds(1);
#include <gtest/gtest.h>

#include <functional>

#include "game/combat/guns/GunTesting_test.h"
#include "game/hangar/ships/Player_Get_Datas.h"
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
