#include "game/enemies/looks/Enemy_DropGold.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/combat/core/BurstGold.h"
#include "game/enemies/health/Enemy_Datas.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/foundation/events/EventDispatcher.h"

namespace {

TEST(EnemyDropGoldTest, EachTenthOfHealthLostDripsOneBurstAtMostOneAHit) {
  engine::testing::HeadlessEngine run;
  auto& enemy = engine::GameObject::Create("Enemy");
  auto& datas = enemy.AddComponent<Enemy_Datas>();
  auto& health = enemy.AddComponent<Enemy_Health>();
  enemy.AddComponent<Enemy_DropGold>();
  run.Frames(1);  // the drip hooks itself on the health's lost-health callback
  std::vector<int> bursts;
  Observer::EventDispatcher::Instance().RegisterListener(
      EventID::BusrtGolds,
      Observer::EventCallback<BurstGold>([&](const BurstGold& payload) { bursts.push_back(payload.burstCoins); }));
  datas.StartHpPoint = datas.CurrentHealthPoint = 100;

  struct Hit {
    float damage;
    int burstsSoFar;
  } const hits[] = {
      {55, 1},                                // 55 % lost: one burst, not five
      {1, 2},     {1, 3},    {1, 4}, {1, 5},  // the following hits catch up, one each
      {1, 5},                                 // 60 % lost is not above 60 %
      {1, 6},     {0.5f, 6},                  // 61.5 %: no new tenth
      {38.5f, 7},                             // the killing hit
  };
  for (const Hit& hit : hits) {
    health.CalculateDamage(hit.damage, datas.CurrentHealthPoint, false);
    EXPECT_EQ(static_cast<int>(bursts.size()), hit.burstsSoFar) << "health " << datas.CurrentHealthPoint;
  }
  for (int coins : bursts) EXPECT_EQ(coins, 28);
}

}  // namespace
