// The mini-bosses' fights in the Game scene, headless, each on the campaign stage whose
// mini-boss wave brings it: the earlier waves are shot down, the mini-boss comes in behind its
// warning, each turn's gun parts become hittable and fall to damage through their hit boxes
// (with a screenshot of the turn), and the defeat is counted once, bursts the drops once and
// hands the mini-boss back to the pool.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/foundation/pool/IDamageable.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/mini_bosses/frame/MiniBossDirector.h"
#include "game/mini_bosses/frame/PathMiniBossDirector.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/mini_bosses/mb3/MB3_Director.h"
#include "game/mini_bosses/mb4/MB4_Director.h"
#include "game/mini_bosses/mb12/MB12_Director.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/BossFightFixture_test.h"

namespace stage_e2e {
namespace {

using Parts = std::vector<engine::Ref<engine::GameObject>>;

constexpr int kFrameLimit = 60 * 240;

struct MiniBossFight {
  int number;
  int stage;  // the campaign stage whose mini-boss wave brings it
  std::vector<Parts> (*turns)(engine::GameObject& boss);  // its turns of gun parts, in order
  // No stage a run plays brings it: it is put down on `stage` (one without a mini-boss) as its
  // wave's spawner would.
  bool putDown = false;
};

// A path mini-boss has one turn: its part.
std::vector<Parts> PartOf(engine::GameObject& boss) { return {{boss.GetComponent<PathMiniBossDirector>()->parentHealth}}; }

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
  Stage_Datas::StageCurrent() = fight.stage;
  for (EventID id : {EventID::OnEnemyDie, EventID::BusrtItems}) Record(id);
  LoadStage();
  StartPlay();
  Press(ship().position());  // a finger on the ship keeps the game at full speed

  if (fight.putDown) {
    engine::GameObject* placed = PoolingManager::GetObject(MiniBossPoolId(fight.number));
    ASSERT_NE(placed, nullptr);
    placed->GetComponent<Enemy_Sub>()->SetPosition(0, 9, 7);
  }
  engine::GameObject* boss = nullptr;
  ASSERT_TRUE(Until([&] {
    ShootDownTheRest();
    return (boss = FindMiniBoss()) != nullptr;
  }, kFrameLimit)) << "the stage's mini-boss wave brought mini-boss " << fight.number;
  const engine::Ref<engine::GameObject> root(boss);
  const std::vector<Parts> turns = fight.turns(*boss);
  const std::string name = "miniboss" + std::to_string(fight.number);

  Seconds(1);
  Shoot(name + "_warning.png");
  EXPECT_FALSE(Hittable(turns.front())) << "nothing is hittable during the warning";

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
  const int deaths = Heard(EventID::OnEnemyDie), bursts = Heard(EventID::BusrtItems);
  ASSERT_TRUE(Until([&] { return !root->activeInHierarchy(); })) << "back in the pool once defeated";
  Frames(30);
  EXPECT_EQ(Heard(EventID::OnEnemyDie), deaths + 1) << "one defeat";
  EXPECT_EQ(Heard(EventID::BusrtItems), bursts + 1) << "one drop burst";
}

INSTANTIATE_TEST_SUITE_P(MiniBosses, MiniBossFights, ::testing::Values(
    MiniBossFight{1, 4, TurnsOf<MiniBoss1_Director, &MiniBoss1_Director::allGunCanHitTurn1, &MiniBoss1_Director::allGunCanHitTurn2>},
    MiniBossFight{3, 24, TurnsOf<MB3_Director, &MB3_Director::allGunCanHitTurn1>},
    MiniBossFight{4, 34, TurnsOf<MB4_Director, &MB4_Director::allGunCanHitTurn1>},
    MiniBossFight{10, 5, PartOf, true},
    MiniBossFight{11, 5, PartOf, true},
    MiniBossFight{13, 5, PartOf, true},
    MiniBossFight{14, 5, PartOf, true},
    MiniBossFight{15, 5, PartOf, true},
    MiniBossFight{12, 5, PhasesOf<MB12_Director, &MB12_Director::allHpParents>, true}),
                         [](const auto& info) { return "MiniBoss" + std::to_string(info.param.number); });

}  // namespace
}  // namespace stage_e2e
