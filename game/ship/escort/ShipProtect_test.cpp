#include <any>
#include <cmath>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/campaign/challange/Board_Challange.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/ship/escort/ShipProtect.h"
#include "game/ship/escort/Sub_ShipProtect.h"
#include "game/ship/templates/ShipFixture_test.h"

namespace {

using Astrapod::ShipProtect;

class EscortTest : public ship_testing::ShipTest {
 protected:
  EscortTest() {
    Observer::EventDispatcher::Instance().RegisterListener(
        EventID::ChallangeFailedEvent, Observer::EventCallback([this](const std::any&) { ++failed; }));
  }
  ShipProtect& Escort(int level = 0) {
    Board_Challange::SetChallangeLevel(0, level);
    engine::GameObject* object = PoolingManager::GetObject(ShipProtect::kPoolId, engine::Vector3{0, -15, 5});
    EXPECT_NE(object, nullptr);
    object->SetActive(true);
    return *object->GetComponent<ShipProtect>();
  }
  static bool HitBoxOn(ShipProtect& escort) {
    return escort.transform().GetChild(0)->gameObject().GetComponent<engine::Collider2D>()->enabled();
  }
  static bool BarShown(ShipProtect& escort) { return escort.hpProgressBarRenderer->transform().parent()->gameObject().activeSelf(); }

  int failed = 0;
};

TEST_F(EscortTest, ItsHealthGrowsWithTheChallengeLevelAndItFliesInToWanderLow) {
  struct Case {
    int level;
    float health, low;
  };
  ShipProtect& escort = Escort();
  EXPECT_LT(escort.transform().position().y, ShipProtect::kEntryY + 1) << "from below the screen";
  EXPECT_EQ(Flying(ShipProtect::kPoolArrival), 1);
  Seconds(5);
  EXPECT_NEAR(escort.transform().position().y, ShipProtect::kPatrolY, 0.05f);
  EXPECT_LE(std::abs(escort.transform().position().x), 3.6f);
  PoolingManager::PoolObject(&escort.gameObject());

  for (const Case c : {Case{0, 5000, 1500}, Case{5, 20000, 6000}}) {
    ShipProtect& again = Escort(c.level);
    EXPECT_FLOAT_EQ(again.hpMax, c.health);
    EXPECT_FLOAT_EQ(again.hpLow, c.low);
    PoolingManager::PoolObject(&again.gameObject());
  }
}

TEST_F(EscortTest, RammingEnemiesCostItsHealthAndABossNothing) {
  struct Case {
    const char* what;
    int id;
    const char* tag;
    float cost;
    bool destroyed;
  };
  const Case cases[] = {
      {"a common enemy: a sixth of its start health, and it is destroyed", 30001, "Enemy", 1000, true},
      {"a listed static enemy: 100000, and it stays", 30015, "Enemy", 100000, false},
      {"a boss", 39001, "Boss", 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    failed = 0;
    ShipProtect& escort = Escort(40);  // 125000: a static enemy does not end it
    Seconds(0.1f);
    const float before = escort.hpCrt;
    const engine::Vector3 at = escort.transform().position();
    ship_testing::StandInEnemy& enemy = ship_testing::PlaceEnemy(c.id, {at.x, at.y}, 6000, c.tag);
    Frames(2);
    EXPECT_NEAR(before - escort.hpCrt, c.cost, 1);
    EXPECT_EQ(enemy.destroyed, c.destroyed);
    EXPECT_EQ(failed, 0);
    engine::Destroy(&enemy.gameObject());
    PoolingManager::PoolObject(&escort.gameObject());
  }
}

TEST_F(EscortTest, ZeroHealthExplodesItOnceAndFailsTheRun) {
  ShipProtect& escort = Escort();
  auto& door = *escort.GetComponent<Sub_ShipProtect>();
  EXPECT_TRUE(door.IsAlive());
  Damager hit(3000);
  door.TakeDamage(hit, false);
  EXPECT_FLOAT_EQ(door.GetCurrentHealth(), 2000);
  EXPECT_TRUE(BarShown(escort));
  Damager big(1e6f);
  door.TakeDamage(big, false);
  door.TakeDamage(big, false);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(escort.gameObject().activeSelf());
  EXPECT_FALSE(door.IsAlive()) << "liveness tells the truth";
  EXPECT_EQ(Flying(ShipProtect::kPoolExplosion), 1);
}

// Inside a zone it cannot be hit and heals 10 % a second on top of its own 1 %, its bar
// following; the heal ends with the zone, even when the zone's end names no zone.
TEST_F(EscortTest, AZoneHidesAndHealsItUntilTheZoneEnds) {
  ShipProtect& escort = Escort();
  Damager hit(4000);
  escort.TakeDamage(hit.damage);
  const float barWidth = escort.hpProgressBarRenderer->size().x;
  engine::GameObject& zone = engine::GameObject::Create("Zone");
  escort.SetInvisible(&zone, true, false);
  EXPECT_FALSE(HitBoxOn(escort));
  const float before = escort.hpCrt;
  Seconds(2.05f);
  EXPECT_NEAR(escort.hpCrt - before, 2 * 500 + 2 * 50, 60) << "two zone heals and two of its own";
  EXPECT_GT(escort.hpProgressBarRenderer->size().x, barWidth) << "the bar follows healing";

  zone.SetActive(false);  // the zone's time is up: back in the pool
  escort.SetInvisible(nullptr, false, false);
  EXPECT_TRUE(HitBoxOn(escort));
  const float after = escort.hpCrt;
  Seconds(2.05f);
  EXPECT_NEAR(escort.hpCrt - after, 2 * 50, 1) << "only its own heal goes on";
}

}  // namespace
