#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/Damager.h"
#include "game/combat/core/Obj_Collider.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/combat/core/StandInTargets.h"
#include "game/combat/pooled/CombatTemplates.h"
#include "game/enemies/controller/Enemy_Sub.h"
#include "game/enemies/templates/EnemyTemplates.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/mini_bosses/mb1/MiniBoss1_Director.h"
#include "game/mini_bosses/templates/MiniBossRoster.h"
#include "game/mini_bosses/templates/MiniBossTemplates.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using engine::GameObject;

// Mini-boss 1 from the pool, put down at the top of the field as a spawner does, with a ship
// below it; the death events are heard and the states its body enters noted.
class MiniBoss1Fight : public ::testing::Test {
 protected:
  MiniBoss1Fight() {
    RegisterCombatTemplates();
    RegisterEnemyTemplates();
    RegisterMiniBossTemplates();
    GameObject::Create("GP_Datas").AddComponent<GP_Datas>().enemyLayer =
        PhysicsLayers::MaskOf(PhysicsLayers::enemyHitBoxes);
    GameObject::Create("PoolingManager").AddComponent<PoolingManager>();
    for (EventID id : {EventID::BusrtItems, EventID::OnEnemyDie})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback([this, id](const std::any&) { heard.push_back(id); }));
    GameObject& ship = GameObject::Create("Ship");
    ship.transform().SetPosition({0, -6, 0});
    ship.AddComponent<combat_testing::DamageProbe>(1e9f);
    ship.AddComponent<Obj_Collider>().rootTransform = ship.transform();
    GP_Datas::Instance().player = ship.transform();

    boss = PoolingManager::GetObject(MiniBossPoolId(1));
    director = boss->GetComponent<MiniBoss1_Director>();
    boss->GetComponent<Enemy_Sub>()->SetPosition(0, 6, 7);
  }

  void Seconds(float s) {
    for (int i = 0; i < static_cast<int>(std::lround(s * 60)); ++i) {
      headless.Frames(1);
      const engine::anim::AnimatorStateInfo info = director->bossAnimator->GetCurrentAnimatorStateInfo(0);
      // A state entered anew counts again, also when it starts itself over.
      if (!info.name.empty() && (states.empty() || states.back() != info.name || info.normalizedTime < lastTime_))
        states.push_back(info.name);
      lastTime_ = info.normalizedTime;
    }
  }
  static engine::Collider2D& HitBox(GameObject& part) {
    return *part.transform().GetChild(0)->gameObject().GetComponent<engine::Collider2D>();
  }
  static bool Hittable(const std::vector<engine::Ref<GameObject>>& parts) {
    for (const auto& part : parts)
      if (!HitBox(*part).enabled()) return false;
    return true;
  }
  // Scripted damage through the part's hit box, as a ship bullet deals it.
  static void Break(GameObject& part) {
    Damager shot(1e9f);
    Obj_Collider::Damage(&HitBox(part).gameObject(), shot);
  }

  engine::testing::HeadlessEngine headless;
  engine::Ref<GameObject> boss;
  MiniBoss1_Director* director = nullptr;
  std::vector<EventID> heard;
  std::vector<std::string> states;

 private:
  float lastTime_ = 0;
};

TEST_F(MiniBoss1Fight, TwoTurnsOfGunPartsFromItsWarningToItsDefeat) {
  ASSERT_NE(director, nullptr);
  const auto& turn1 = director->allGunCanHitTurn1;
  const auto& turn2 = director->allGunCanHitTurn2;
  // The warning (3.5 s), then "Appear"; the first turn opens 3 s after the boss music.
  Seconds(6.3f);
  EXPECT_FALSE(Hittable(turn1)) << "no part is hittable during the warning and the entrance";
  Seconds(0.4f);
  ASSERT_TRUE(Hittable(turn1));
  EXPECT_FALSE(Hittable(turn2)) << "turn 2's parts wait for their turn";
  EXPECT_NE(std::find(states.begin(), states.end(), "Appear"), states.end());

  // Every turn-1 part but the last makes the body flinch (0.6 s, then its turn-1 loop).
  for (std::size_t i = 0; i + 1 < turn1.size(); ++i) {
    states.clear();
    Break(*turn1[i]);
    Seconds(0.7f);
    ASSERT_FALSE(states.empty()) << i;
    EXPECT_EQ(states.front(), "Attack1.2") << i;
    EXPECT_EQ(director->countGunCanHit, static_cast<int>(turn1.size() - 1 - i));
  }
  states.clear();
  Break(*turn1.back());
  Seconds(0.1f);
  EXPECT_EQ(states, std::vector<std::string>{"Attack2"}) << "the last part opens turn 2";
  EXPECT_TRUE(Hittable(turn2));
  for (const auto& laser : director->laserGuns) EXPECT_FALSE(laser->activeSelf()) << "no lasers in turn 2";

  // The chain: after "Attack2" only the four follow-ups, each once its clip has ended.
  Seconds(8);
  ASSERT_GE(states.size(), 4u) << ::testing::PrintToString(states);
  for (std::size_t i = 1; i < states.size(); ++i) EXPECT_NE(states[i], "Attack2") << i;

  for (const auto& part : turn2) Break(*part);
  const std::size_t partEvents = heard.size();  // each part's own kill and drops
  const GameObject* body = &director->bossAnimator->gameObject();
  Seconds(2.1f);
  EXPECT_TRUE(body->activeSelf());
  Seconds(0.1f);
  EXPECT_FALSE(body->activeSelf()) << "the body vanishes 2.15 s after the last part";
  Seconds(0.9f);
  EXPECT_EQ(heard.size(), partEvents) << "the defeat waits 1 s more";
  EXPECT_TRUE(boss->activeSelf());
  Seconds(0.1f);
  const std::vector<EventID> end(heard.begin() + static_cast<std::ptrdiff_t>(partEvents), heard.end());
  EXPECT_EQ(end, (std::vector<EventID>{EventID::OnEnemyDie, EventID::BusrtItems})) << "the defeat, then the drops";
  EXPECT_FALSE(boss->activeSelf()) << "back in the pool";
}

}  // namespace
