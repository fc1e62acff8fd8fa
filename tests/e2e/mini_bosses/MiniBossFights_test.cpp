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
#include "game/foundation/store/PlayerPreferences.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "tests/e2e/stage/BossFightFixture_test.h"

namespace stage_e2e {
namespace {

using Parts = std::vector<engine::Ref<engine::GameObject>>;

constexpr int kFrameLimit = 60 * 240;

struct MiniBossFight {
  int number;
  int stage;  // the campaign stage whose mini-boss wave brings it
};

class MiniBossFights : public BossFightTest, public ::testing::WithParamInterface<MiniBossFight> {
 protected:
  MiniBossFights() : BossFightTest("e2e-mini-bosses") {}
  MiniBoss1_Director* FindMiniBoss() {
    for (Enemy_Sub* enemy : world().FindObjectsOfType<Enemy_Sub>())
      if (enemy->gameObject().activeInHierarchy() && enemy->gameObject().tag() == "Boss")
        if (auto* director = enemy->gameObject().GetComponent<MiniBoss1_Director>()) return director;
    return nullptr;
  }
  // Ends every active enemy but the mini-boss and its parts, as the ship's fire would.
  void ShootDownTheRest() {
    for (const auto& enemy : GP_Datas::Instance().listActiveEnemies)
      if (enemy && enemy->tag() != "Boss")
        if (auto* damageable = enemy->GetComponent<IDamageable>()) damageable->Destroyed();
  }
  static engine::GameObject& HitBox(engine::GameObject& part) { return part.transform().GetChild(0)->gameObject(); }
  static bool Hittable(const Parts& parts) {
    for (const auto& part : parts)
      if (!HitBox(*part).GetComponent<engine::Collider2D>()->enabled()) return false;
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

  MiniBoss1_Director* boss = nullptr;
  ASSERT_TRUE(Until([&] {
    ShootDownTheRest();
    return (boss = FindMiniBoss()) != nullptr;
  }, kFrameLimit)) << "the stage's mini-boss wave brought mini-boss " << fight.number;
  const engine::Ref<engine::GameObject> root(&boss->gameObject());
  const std::string name = "miniboss" + std::to_string(fight.number);

  Seconds(1);
  Shoot(name + "_warning.png");
  EXPECT_FALSE(Hittable(boss->allGunCanHitTurn1)) << "nothing is hittable during the warning";

  for (const Parts* turn : {&boss->allGunCanHitTurn1, &boss->allGunCanHitTurn2}) {
    const int index = turn == &boss->allGunCanHitTurn1 ? 1 : 2;
    SCOPED_TRACE("turn " + std::to_string(index));
    ASSERT_TRUE(Until([&] { return root && Hittable(*turn); })) << "its parts become hittable";
    Seconds(1);
    Shoot(name + "_turn" + std::to_string(index) + ".png");
    for (const auto& part : *turn) {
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

INSTANTIATE_TEST_SUITE_P(MiniBosses, MiniBossFights, ::testing::Values(MiniBossFight{1, 4}),
                         [](const auto& info) { return "MiniBoss" + std::to_string(info.param.number); });

}  // namespace
}  // namespace stage_e2e
