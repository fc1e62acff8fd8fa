// The late bosses' fights in the Game scene, headless, each on the boss-fight board's settings
// whose eighth fight is the boss's wave: the boss comes in behind its warning, each phase is
// hittable once its clip has played and falls to damage through the body hit box (with a
// screenshot of the phase), and the defeat bursts the drops once, is counted once and ends the
// run in a victory handed to the results.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/bosses_late/frame/LateBossDirector.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "tests/e2e/stage/BossFightFixture_test.h"

namespace stage_e2e {
namespace {

struct BossFight {
  int number;
  int indexBoss;  // the board's boss whose eighth fight brings it
};

class LateBossFights : public BossFightTest, public ::testing::WithParamInterface<BossFight> {
 protected:
  LateBossFights() : BossFightTest("e2e-bosses-late") {}
  LateBossDirector* FindBoss() {
    for (Enemy_Sub* enemy : world().FindObjectsOfType<Enemy_Sub>())
      if (enemy->gameObject().activeInHierarchy() && enemy->gameObject().tag() == "Boss")
        if (auto* director = enemy->gameObject().GetComponent<LateBossDirector>()) return director;
    return nullptr;
  }
  static bool Hittable(LateBossDirector& boss) {
    return boss.allObjColliders.front()->gameObject().GetComponent<engine::Collider2D>()->enabled();
  }
  void ShootDownTheRest(const LateBossDirector& boss) {
    for (const auto& enemy : GP_Datas::Instance().listActiveEnemies)
      if (enemy && enemy.get() != &boss.gameObject())
        if (auto* damageable = enemy->GetComponent<IDamageable>()) damageable->Destroyed();
  }
};

TEST_P(LateBossFights, TheBossFightsFromItsWarningToItsDefeatAndTheRunEndsInVictory) {
  const BossFight fight = GetParam();
  GameMode::indexBoss() = fight.indexBoss;
  GameMode::waveIndex() = 7;  // the eighth fight: the boss wave
  PlayerPreferences::SetInt("TUTORIAL", 6);
  PlayerPreferences::SetInt("TUTTIMESCALE", 1);  // the boss fight's speed lesson seen already
  Record(EventID::OnEnemyDie, EventID::BusrtItems);
  LoadStage(PlayMode::FightBoss);
  StartPlay();
  Press(ship().position());  // a finger on the ship keeps the game at full speed

  LateBossDirector* boss = nullptr;
  ASSERT_TRUE(Until([&] { return (boss = FindBoss()) != nullptr; })) << "the wave brought boss " << fight.number;
  const engine::Ref<LateBossDirector> alive(boss);
  for (std::size_t phase = 0; phase < boss->allHpParents.size(); ++phase) {
    SCOPED_TRACE("phase " + std::to_string(phase + 1));
    ASSERT_TRUE(Until([&] { return alive && Hittable(*boss); })) << "hittable once its clip has played";
    Frames(30);
    Shoot("boss" + std::to_string(fight.number) + "_phase" + std::to_string(phase + 1) + ".png");
    Obj_Collider& box = *boss->allObjColliders.front();
    const engine::Transform* part = box.GetRootTransform();
    Damager shot(1e9f);
    ASSERT_TRUE(Obj_Collider::Damage(&box.gameObject(), shot));
    // The part fell: the hit boxes moved on to the next part, or the last took the boss down.
    if (phase + 1 < boss->allHpParents.size()) {
      EXPECT_NE(box.GetRootTransform(), part);
    } else {
      EXPECT_FALSE(Hittable(*boss));
    }
  }
  const int deaths = Heard(EventID::OnEnemyDie), bursts = Heard(EventID::BusrtItems);
  ASSERT_TRUE(Until([&] { return boss->defeated(); }));
  Frames(60);
  EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1);
  EXPECT_EQ(Heard(EventID::BusrtItems), bursts + 1);

  // The rest of the wave (its rocket family above the field) is shot down too.
  ASSERT_TRUE(Until([&] {
    ShootDownTheRest(*boss);
    return GP_States::gameState() == GameState::Endgame;
  }));
  EXPECT_EQ(shipRoot().victories, 1);
  Seconds(8);  // the ship flies out and the results are handed off
  EXPECT_TRUE(Board_Endgame::victory());
}

INSTANTIATE_TEST_SUITE_P(Bosses, LateBossFights,
                         ::testing::Values(BossFight{10, 0}, BossFight{11, 1}, BossFight{12, 2}, BossFight{13, 3},
                                           BossFight{15, 5}, BossFight{16, 4}, BossFight{17, 6}, BossFight{18, 7},
                                           BossFight{22, 8}),
                         [](const auto& info) { return "Boss" + std::to_string(info.param.number); });

}  // namespace
}  // namespace stage_e2e
