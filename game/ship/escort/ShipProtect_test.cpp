/*
 * Runs the escort in the ship fixture's world: each test takes it from the pool at a chosen
 * challenge level, then rams, hits or hides it. The fixture class also counts
 * ChallangeFailedEvent, so a survived hit can be told from a lost run. Damage arrives by contact,
 * through Sub_ShipProtect or straight on ShipProtect, while one test puts the contact handlers on
 * bare boxes without an escort. The expected numbers follow from the base health of 5000 and the
 * shares in ShipProtect.
 */
#include "game/ship/escort/ShipProtect.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "game/combat/core/PhysicsLayers.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/challange/Board_Challange.h"
#include "game/ship/escort/Ship_Physics.h"
#include "game/ship/escort/Ship_Physics1.h"
#include "game/ship/escort/Sub_ShipProtect.h"
#include "game/ship/templates/ShipFixture_test.h"

namespace {

using Astrapod::ShipProtect;

class EscortTest : public ship_testing::ShipTest {
 protected:
  // The listener counts instead of setting a flag, so a test can require exactly one loss.
  EscortTest() {
    Observer::EventDispatcher::Instance().RegisterListener(EventID::ChallangeFailedEvent,
                                                           Observer::EventCallback<>([this] { ++failed; }));
  }
  ShipProtect& Escort(int level = 0) {
    // The level must be set before the object is activated, because the health it starts with
    // depends on it.
    Board_Challange::SetChallangeLevel(0, level);
    engine::GameObject* object = PoolingManager::GetObject(ShipProtect::kPoolId, engine::Vector3{0, -15, 5});
    EXPECT_NE(object, nullptr);
    object->SetActive(true);
    return *object->GetComponent<ShipProtect>();
  }
  static bool HitBoxOn(ShipProtect& escort) {
    return escort.transform().GetChild(0)->gameObject().GetComponent<engine::Collider2D>()->enabled();
  }
  // The fill's parent is the bar, and that object's active flag, not the fill's width, tells
  // whether it shows.
  static bool BarShown(ShipProtect& escort) {
    return escort.hpProgressBarRenderer->transform().parent()->gameObject().activeSelf();
  }

  int failed = 0;
};

TEST_F(EscortTest, ItsHealthGrowsWithTheChallengeLevelAndItFliesInToWanderLow) {
  struct Case {
    int level;
    float health, low;
  };
  ShipProtect& escort = Escort();
  // The helper asks for y -15, so a height below -17 shows that the escort moved itself to its
  // entry point when activated.
  EXPECT_LT(escort.transform().position().y, ShipProtect::kEntryY + 1) << "from below the screen";
  EXPECT_EQ(Flying(ShipProtect::kPoolArrival), 1);
  // From -18 to -5.5 is 12.5 units, about 4.2 s at speed 3, so after 5 s it has reached its patrol
  // height.
  Seconds(5);
  EXPECT_NEAR(escort.transform().position().y, ShipProtect::kPatrolY, 0.05f);
  EXPECT_LE(std::abs(escort.transform().position().x), 3.6f);
  PoolingManager::PoolObject(&escort.gameObject());

  // Each level adds 0.6 of the base: level 5 gives 5000 * (1 + 5 * 0.6) = 20000, and the low mark
  // is 30 % of that, 6000.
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
    // The escort wanders, so its position is read just before the enemy is put on top of it.
    const engine::Vector3 at = escort.transform().position();
    // The enemy starts with 6000 health, so the sixth that a common enemy costs is 1000. The
    // static one costs 100000 whatever its health, which leaves the level 40 escort 25000.
    ship_testing::StandInEnemy& enemy = ship_testing::PlaceEnemy(c.id, {at.x, at.y}, 6000, c.tag);
    Frames(2);
    EXPECT_NEAR(before - escort.hpCrt, c.cost, 1);
    EXPECT_EQ(enemy.destroyed, c.destroyed);
    EXPECT_EQ(failed, 0);
    engine::Destroy(&enemy.gameObject());
    PoolingManager::PoolObject(&escort.gameObject());
  }
}

// A contact handler on a hit box of its own: what each enemy costs, whether it stays, and
// that without `onHit` the variant still destroys what touches it.
template <class Handler>
Handler& ContactBox(float x) {
  // The box stands at x on the ship hit box layer as a trigger of radius 0.5, so an enemy placed
  // at the same x and y overlaps it at once.
  engine::GameObject& box = engine::GameObject::Create("Box");
  box.transform().SetPosition({x, 0, 6});
  box.SetLayer(PhysicsLayers::shipHitBoxes);
  auto& circle = box.AddComponent<engine::CircleCollider2D>();
  circle.SetRadius(0.5f);
  circle.SetIsTrigger(true);
  return box.AddComponent<Handler>();
}

TEST_F(EscortTest, BothContactHandlersDestroyCommonEnemiesAndOnlyTheFirstSparesTheTowers) {
  struct Case {
    const char* what;
    bool variant;
    int id;
    bool withOnHit;
    float cost;
    bool destroyed;
  };
  const Case cases[] = {
      {"a common enemy", false, 30001, true, 1000, true},
      {"a tower, static for the escort's box", false, 30015, true, 100000, false},
      {"a turret, static for both", false, 30040, true, 100000, false},
      {"the variant: a common enemy", true, 30001, true, 1000, true},
      {"the variant: a tower is common", true, 30015, true, 1000, true},
      {"the variant: a turret stays", true, 30040, true, 100000, false},
      {"the variant without onHit still destroys", true, 30016, false, 0, true},
  };
  float x = -40;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The spots run from -32 to 16 in steps of 8, far wider than a box, so one case's box cannot
    // reach another's enemy.
    x += 8;  // each case on its own spot
    float cost = 0;
    // The two handlers are separate types, and the cast to their common base lets one loop drive
    // both.
    EscortContact& handler = c.variant ? static_cast<EscortContact&>(ContactBox<Ship_Physics1>(x))
                                       : static_cast<EscortContact&>(ContactBox<Ship_Physics>(x));
    if (c.withOnHit) handler.onHit = [&cost](float damage) { cost += damage; };
    ship_testing::StandInEnemy& enemy = ship_testing::PlaceEnemy(c.id, {x, 0}, 6000);
    Frames(2);
    EXPECT_FLOAT_EQ(cost, c.cost);
    EXPECT_EQ(enemy.destroyed, c.destroyed);
    engine::Destroy(&enemy.gameObject());
    engine::Destroy(&handler.gameObject());
  }
  // The variant adds no ids of its own and holds 24, so the three towers account for the
  // difference to 27.
  EXPECT_EQ(Ship_Physics().listStaticOneHitEnemies.size(), 27u);
  EXPECT_EQ(Ship_Physics1().listStaticOneHitEnemies.size(), 24u);
}

TEST_F(EscortTest, ZeroHealthExplodesItOnceAndFailsTheRun) {
  ShipProtect& escort = Escort();
  auto& door = *escort.GetComponent<Sub_ShipProtect>();
  EXPECT_TRUE(door.IsAlive());
  // No time passes between the hits, so no healing blurs the figures: 5000 - 3000 leaves exactly
  // 2000.
  Damager hit(3000);
  door.TakeDamage(hit, false);
  EXPECT_FLOAT_EQ(door.GetCurrentHealth(), 2000);
  EXPECT_TRUE(BarShown(escort));
  Damager big(1e6f);
  door.TakeDamage(big, false);
  // The second fatal hit meets an escort that is already gone and must not post the failure again.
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
  // This leaves 1000 of 5000, enough room for the roughly 1100 healed below without the upper
  // limit hiding a part.
  Damager hit(4000);
  escort.TakeDamage(hit.damage);
  const float barWidth = escort.hpProgressBarRenderer->size().x;
  engine::GameObject& zone = engine::GameObject::Create("Zone");
  escort.SetInvisible(&zone, true, false);
  EXPECT_FALSE(HitBoxOn(escort));
  const float before = escort.hpCrt;
  Seconds(2.05f);
  // In 2.05 s the zone heals twice by 500 and the escort twice by 50. The tolerance of 60 allows
  // for one own heal more or less, but not for a missing zone heal.
  EXPECT_NEAR(escort.hpCrt - before, 2 * 500 + 2 * 50, 60) << "two zone heals and two of its own";
  EXPECT_GT(escort.hpProgressBarRenderer->size().x, barWidth) << "the bar follows healing";

  // The zone is switched off first and then reported as null, so the escort has to drop it by its
  // inactive state, not by its identity.
  zone.SetActive(false);  // the zone's time is up: back in the pool
  escort.SetInvisible(nullptr, false, false);
  EXPECT_TRUE(HitBoxOn(escort));
  const float after = escort.hpCrt;
  Seconds(2.05f);
  EXPECT_NEAR(escort.hpCrt - after, 2 * 50, 1) << "only its own heal goes on";
}

}  // namespace
