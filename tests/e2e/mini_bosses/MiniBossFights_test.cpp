// The mini-bosses' fights in the Game scene, headless, each on the campaign stage or the boss
// fight whose mini-boss wave brings it: the earlier waves are shot down, the mini-boss comes in
// behind its warning, each turn's hit-point parts become hittable and fall to damage through
// their hit boxes (with a screenshot of the turn), and the defeat is counted once, bursts the
// drops once and hands the mini-boss back to the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/DieEventStruct.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"
#include "game/mini_bosses/frame/MiniBossPathDirector.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/mini_bosses/mb12/MB12_Director.h"
#include "game/mini_bosses/mb3/MB3_Director.h"
#include "game/mini_bosses/mb4/MB4_Director.h"
#include "game/mini_bosses/mb6/MB6_Director.h"
#include "game/mini_bosses/mb9/MB9_Director.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/BossFightFixture_test.h"

namespace stage_e2e {
namespace {

using Parts = std::vector<engine::Ref<engine::GameObject>>;

constexpr int kFrameLimit = 60 * 240;

struct MiniBossFight {
  int number;
  int stage;                                              // the campaign stage whose mini-boss wave brings it, or -1
  std::vector<Parts> (*turns)(engine::GameObject& boss);  // its turns of hit-point parts, in order
  int indexBoss = -1;                                     // else the boss whose fourth boss fight brings it
  bool hittableAtOnce = false;                            // its hit boxes take hits from its appearance on
  // No stage a run plays brings it: it is put down on `stage` (one without a mini-boss) as its
  // wave's spawner would.
  bool putDown = false;
};

// A path mini-boss: its one part.
std::vector<Parts> CoreOf(engine::GameObject& boss) {
  return {{boss.GetComponent<MiniBossPathDirector>()->parentHealth}};
}

// Mini-boss 6: its black hole, then itself.
std::vector<Parts> BlackHoleThenItself(engine::GameObject& boss) {
  return {{boss.GetComponent<MB6_Director>()->blackHoldObject}, {engine::Ref<engine::GameObject>(&boss)}};
}

// Mini-boss 9: its head, whose hits (like every segment's) go to the mini-boss itself.
std::vector<Parts> HeadOf(engine::GameObject& boss) {
  return {{boss.GetComponent<MB9_Director>()->listChilds.front()}};
}

// A mini-boss that is its own hit-point part.
std::vector<Parts> Itself(engine::GameObject& boss) { return {{engine::Ref<engine::GameObject>(&boss)}}; }

// A mini-boss with a part per phase: each part is a turn.
template <class Director, auto parts>
std::vector<Parts> PhasesOf(engine::GameObject& boss) {
  std::vector<Parts> turns;
  for (const auto& part : boss.GetComponent<Director>()->*parts) turns.push_back({part});
  return turns;
}

template <class Director, auto... turn>
std::vector<Parts> TurnsOf(engine::GameObject& boss) {
  const Director& director = *boss.GetComponent<Director>();
  return {director.*turn...};
}

class MiniBossFights : public BossFightTest, public ::testing::WithParamInterface<MiniBossFight> {
 protected:
  MiniBossFights() : BossFightTest("e2e-mini-bosses") {}
  engine::GameObject* FindMiniBoss() {
    for (Enemy_Sub* enemy : world().FindObjectsOfType<Enemy_Sub>())
      if (enemy->gameObject().activeInHierarchy() && enemy->gameObject().tag() == "Boss" &&
          enemy->gameObject().GetComponent<MiniBossDirector>())
        return &enemy->gameObject();
    return nullptr;
  }
  // Ends every active enemy but the mini-boss and its parts, as the ship's fire would.
  void ShootDownTheRest() {
    for (const auto& enemy : GP_Datas::Instance().listActiveEnemies)
      if (enemy && enemy->tag() != "Boss")
        if (auto* damageable = enemy->GetComponent<IDamageable>()) damageable->Destroyed();
  }
  // A part that is out from the start carries its hit box on its first child, one that comes
  // out with its turn on itself.
  static engine::GameObject& HitBox(engine::GameObject& part) {
    return part.GetComponent<engine::Collider2D>() ? part : part.transform().GetChild(0)->gameObject();
  }
  // The events the mini-boss itself posted: its defeat, or its drops bursting from it.
  int HeardOf(EventID id, const engine::GameObject& boss) const {
    int count = 0;
    for (const PostedEvent& event : recorded) {
      if (event.id != id) continue;
      if (id == EventID::OnEnemyDie) {
        count += PayloadOf(event, EventID::OnEnemyDie).go.get() == &boss;
      } else if (id == EventID::BusrtItems) {
        const std::vector<engine::Transform*>& burst = PayloadOf(event, EventID::BusrtItems);
        count += !burst.empty() && burst.front() == &boss.transform();
      }
    }
    return count;
  }
  static bool Hittable(const Parts& parts) {
    for (const auto& part : parts) {
      engine::GameObject& box = HitBox(*part);
      if (!box.activeInHierarchy() || !box.GetComponent<engine::Collider2D>()->enabled()) return false;
    }
    return true;
  }
};

TEST_P(MiniBossFights, TheMiniBossFightsItsTurnsFromItsWarningToItsDefeat) {
  const MiniBossFight fight = GetParam();
  engine::Random::Global().Seed(7);
  PlayerPreferences::SetInt("TUTORIAL", 6);  // past the first-run tutorial
  Record(EventID::OnEnemyDie, EventID::BusrtItems);
  if (fight.indexBoss >= 0) {
    PlayerPreferences::SetInt("TUTTIMESCALE", 1);  // the boss fight's speed lesson seen already
    GameMode::indexBoss() = fight.indexBoss;
    GameMode::waveIndex() = 3;  // the fourth fight: the mini-boss wave
    LoadStage(PlayMode::FightBoss);
  } else {
    Stage_Datas::StageCurrent() = fight.stage;
    LoadStage();
  }
  StartPlay();
  Press(ship().position());  // a finger on the ship keeps the game at full speed

  if (fight.putDown) {
    engine::GameObject* placed = PoolingManager::GetObject(MiniBossPoolId(fight.number));
    ASSERT_NE(placed, nullptr);
    placed->GetComponent<Enemy_Sub>()->SetPosition(0, 9, 7);
  }
  engine::GameObject* boss = nullptr;
  ASSERT_TRUE(Until(
      [&] {
        ShootDownTheRest();
        return (boss = FindMiniBoss()) != nullptr;
      },
      kFrameLimit))
      << "the stage's mini-boss wave brought mini-boss " << fight.number;
  const engine::Ref<engine::GameObject> root(boss);
  const std::vector<Parts> turns = fight.turns(*boss);
  const std::string name = "miniboss" + std::to_string(fight.number);

  Seconds(1);
  Shoot(name + "_warning.png");
  if (!fight.hittableAtOnce) {
    EXPECT_FALSE(Hittable(turns.front())) << "nothing is hittable during the warning";
  }

  for (std::size_t t = 0; t < turns.size(); ++t) {
    const std::string index = std::to_string(t + 1);
    SCOPED_TRACE("turn " + index);
    ASSERT_TRUE(Until([&] { return root && Hittable(turns[t]); })) << "its parts become hittable";
    Seconds(1);
    Shoot(name + "_turn" + index + ".png");
    for (const auto& part : turns[t]) {
      Damager shot(1e9f);
      ASSERT_TRUE(Obj_Collider::Damage(&HitBox(*part), shot));
      Seconds(0.7f);  // the body's flinch plays out
    }
  }
  ASSERT_TRUE(Until([&] { return !root->activeInHierarchy(); })) << "back in the pool once defeated";
  Frames(30);
  EXPECT_EQ(HeardOf(EventID::OnEnemyDie, *boss), 1) << "one defeat";
  EXPECT_EQ(HeardOf(EventID::BusrtItems, *boss), 1) << "one drop burst";
}

INSTANTIATE_TEST_SUITE_P(
    MiniBosses, MiniBossFights,
    ::testing::Values(MiniBossFight{1, 4,
                                    TurnsOf<MiniBoss1_Director, &MiniBoss1_Director::allGunCanHitTurn1,
                                            &MiniBoss1_Director::allGunCanHitTurn2>},
                      MiniBossFight{3, 24, TurnsOf<MB3_Director, &MB3_Director::allGunCanHitTurn1>},
                      MiniBossFight{4, 34, TurnsOf<MB4_Director, &MB4_Director::allGunCanHitTurn1>},
                      MiniBossFight{5, 44, Itself}, MiniBossFight{6, -1, BlackHoleThenItself, 4},
                      MiniBossFight{7, -1, CoreOf, 5}, MiniBossFight{8, -1, CoreOf, 8},
                      MiniBossFight{9, -1, HeadOf, 9, true}, MiniBossFight{10, 5, CoreOf, -1, false, true},
                      MiniBossFight{11, 5, CoreOf, -1, false, true},
                      MiniBossFight{12, 5, PhasesOf<MB12_Director, &MB12_Director::allHpParents>, -1, false, true},
                      MiniBossFight{13, 5, CoreOf, -1, false, true}, MiniBossFight{14, 5, CoreOf, -1, false, true},
                      MiniBossFight{15, 5, CoreOf, -1, false, true}),
    [](const auto& info) { return "MiniBoss" + std::to_string(info.param.number); });

}  // namespace
}  // namespace stage_e2e
