#include "game/enemies/destroy/Enemy_DestroyAttack.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/guns/GunTesting_test.h"
#include "game/enemies/destroy/Enemy_Destroy.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using namespace gun_testing;

class SuicideEnemyTest : public GunTest {
 protected:
  SuicideEnemyTest() {
    // Each listener captures its own id, so `heard` keeps the order in which the events were
    // posted.
    for (EventID id : EventIDs{EventID::OnEnemyDie, EventID::OnPoolEnemy})
      Observer::EventDispatcher::Instance().RegisterListener(
          id, Observer::EventCallback<>([this, id] { heard.push_back(id); }));
    ship = &engine::GameObject::Create("Ship");
    GP_Datas::Instance().player = &ship->transform();
  }

  // A suicide enemy at `at` with a death listener, so that a kill end reports itself.
  Enemy_DestroyAttack& Enemy(engine::Vector2 at) {
    auto& enemy = engine::GameObject::Create("Suicide");
    // Switched off while it is put together, so that OnEnable starts the watch only after the
    // position and destroyScript are set.
    enemy.SetActive(false);
    enemy.transform().SetPosition({at.x, at.y, 0});
    auto& end = enemy.AddComponent<Enemy_Destroy>();
    // An empty listener is enough: with none, the kill end would return before ReportKill and
    // OnEnemyDie would not be heard.
    end.onDestroyed.emplace_back([] {});
    auto& suicide = enemy.AddComponent<Enemy_DestroyAttack>();
    suicide.destroyScript = &end;
    suicide.idFragment = kFragment;
    enemy.SetActive(true);
    return suicide;
  }

  engine::GameObject* ship = nullptr;
  std::vector<EventID> heard;
};

TEST_F(SuicideEnemyTest, NearTheShipItBurstsIntoARingAndDiesAKillWhileLeavingTheFieldIsNoKill) {
  struct Case {
    const char* what;
    engine::Vector2 at;
    bool attacks;
    // A kill lists OnPoolEnemy twice, once from ReportKill and once from Pool; leaving the border
    // goes through Pool alone.
    std::vector<EventID> heard;
  } const cases[] = {
      {"within 1.8 of the ship", {1.7f, 0}, true, {EventID::OnEnemyDie, EventID::OnPoolEnemy, EventID::OnPoolEnemy}},
      {"just beyond 1.8", {1.9f, 0}, false, {}},
      {"outside the border", {0, 21}, false, {EventID::OnPoolEnemy}},
  };
  for (const Case& c : cases) {
    // The listeners and the recorded bullets outlive a case, so both records are emptied before
    // the next enemy is made.
    heard.clear();
    RecordingBullet::armed.clear();
    Enemy_DestroyAttack& suicide = Enemy(c.at);
    run.Frames(2);
    EXPECT_EQ(suicide.isAttack, c.attacks) << c.what;
    if (suicide.isAttack) suicide.Attack();  // what its death animation calls
    EXPECT_EQ(heard, c.heard) << c.what;
    if (!c.attacks) {
      EXPECT_TRUE(RecordingBullet::armed.empty()) << c.what;
      continue;
    }
    const std::size_t n = RecordingBullet::armed.size();
    EXPECT_GE(n, 6u) << c.what;
    EXPECT_LE(n, 9u) << c.what;
    for (std::size_t i = 0; i < n; ++i) {
      // With 8 bullets the one at i = 3 belongs at 135, so 125 up to but not including 145 passes;
      // the upper bound is strict because the jitter stops at 9.
      const float even = 360.f / static_cast<float>(n) * static_cast<float>(i);
      EXPECT_GE(RecordingBullet::armed[i].angle, even - 10) << i;
      EXPECT_LT(RecordingBullet::armed[i].angle, even + 10) << i;
    }
  }
}

}  // namespace
