#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "game/foundation/pool/PoolingManager.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/escort/ShipProtect.h"
#include "game/ship/health/Player_Health.h"
#include "game/ship/talents/Player_Talent.h"
#include "game/ship/talents/Talent_Blasts.h"
#include "game/ship/talents/Talent_DropBomb.h"
#include "game/ship/talents/Talent_Invisible.h"
#include "game/ship/talents/Talent_Lasers.h"
#include "game/ship/templates/ShipFixture_test.h"
#include "game/stage/datas/GP_Datas.h"

namespace {

using ship_testing::PlaceEnemy;
using ship_testing::StandInEnemy;

class TalentEffectsTest : public ship_testing::ShipTest {
 protected:
  // The object is placed before it is switched on, because the effects search around their own
  // position as soon as they are enabled.
  engine::GameObject& Drop(int id, engine::Vector2 at = {0, 0}) {
    engine::GameObject* object = PoolingManager::GetObject(id, engine::Vector3{at.x, at.y, 3});
    EXPECT_NE(object, nullptr) << id;
    object->SetActive(true);
    return *object;
  }
  StandInEnemy& Enemy(engine::Vector2 at) { return PlaceEnemy(30001, at, 1e9f); }
  // Sums the blows, so comparing it with one blow's damage also fails if an enemy was hit twice.
  static float Taken(const StandInEnemy& enemy) {
    float sum = 0;
    for (float hit : enemy.hits) sum += hit;
    return sum;
  }
};

TEST_F(TalentEffectsTest, TheBombWaitsForATargetOrItsTimeThenBlastsRadiusEight) {
  struct Case {
    const char* what;
    float nearX;  // where the enemy that may set it off stands
    float bangAfter;
  };
  // In the second case the enemy stands at 5, outside the trigger radius of 1.5 but inside the
  // blast radius of 8, so it sets nothing off and is still hurt when the time runs out at 0.5 +
  // 6.8 = 7.3 s.
  const Case cases[] = {
      {"an enemy within 1.5 sets it off once armed", 1, Astrapod::Talent_DropBomb::kArming},
      {"nobody near: it goes off 6.8 s after arming", 5, Astrapod::Talent_DropBomb::kArming + 6.8f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    StandInEnemy& enemy = Enemy({c.nearX, 20});
    StandInEnemy& outside = Enemy({9, 20});
    engine::GameObject& bomb = Drop(Astrapod::Talent_DropBomb::kPoolId, {0, 20});
    // The bomb is checked 0.1 s before and 0.1 s after the expected moment: at 0.4 and 0.6 s in
    // the first case, at 7.2 and 7.4 s in the second.
    Seconds(c.bangAfter - 0.1f);
    EXPECT_TRUE(bomb.activeSelf());
    EXPECT_TRUE(enemy.hits.empty());
    Seconds(0.2f);
    EXPECT_FALSE(bomb.activeSelf()) << "back in the pool";
    EXPECT_FLOAT_EQ(Taken(enemy), Player_Get_Datas::GetTalentBombDamage());
    EXPECT_TRUE(outside.hits.empty()) << "beyond radius 8";
    // The enemies must go before the next case: the one left at 1 would set off the second bomb as
    // soon as it armed.
    engine::Destroy(&enemy.gameObject());
    engine::Destroy(&outside.gameObject());
    Frames(1);
  }
}

TEST_F(TalentEffectsTest, TheStunCircleStunsWithoutHurtingAndTheMegaBombHurtsWithinTen) {
  StandInEnemy& near = Enemy({3, 20});
  StandInEnemy& far = Enemy({9, 20});
  Drop(Astrapod::Talent_Stun::kPoolId, {0, 20});
  // No frame has run since the drop, so this also shows that the stun is dealt during activation.
  EXPECT_FLOAT_EQ(near.stunned, 5);
  EXPECT_FLOAT_EQ(far.stunned, 0) << "the stun range is 7.3 at 0 points";
  EXPECT_TRUE(near.hits.empty());

  Drop(Astrapod::Talent_MegaBomb::kPoolId, {0, 20});
  // The stun left no hits, so the sum is the mega bomb's blow alone. The enemy at 9 was out of the
  // stun's reach but lies within 10.
  EXPECT_FLOAT_EQ(Taken(near), Player_Get_Datas::GetTalentMegaBombDamage());
  EXPECT_FLOAT_EQ(Taken(far), Player_Get_Datas::GetTalentMegaBombDamage());
}

// A laser's box must hold two colliders or more; the pair goes back to the pool at the end
// of its animation.
TEST_F(TalentEffectsTest, TheLasersHurtOnlyABoxWithTwoCollidersAndEndWithTheirAnimation) {
  engine::GameObject& lasers = Drop(Astrapod::Talent_Lasers::kPoolId, {0, 0});
  // This enemy stands alone on the left, while the two at x = 0.6 share the right laser's box, one
  // behind the other.
  StandInEnemy& alone = Enemy({-0.6f, 6});
  StandInEnemy& first = Enemy({0.6f, 5});
  StandInEnemy& second = Enemy({0.6f, 12});
  Seconds(0.2f);
  EXPECT_TRUE(first.hits.empty()) << "not on before its animation says so";
  Seconds(0.5f);
  EXPECT_TRUE(alone.hits.empty()) << "one collider in the left box";
  EXPECT_FALSE(first.hits.empty());
  // The counts match because one box search per frame hits everything it found, so neither enemy
  // can be hit without the other.
  EXPECT_EQ(first.hits.size(), second.hits.size()) << "every frame, both";
  Seconds(2);
  EXPECT_FALSE(lasers.activeSelf());
}

// Dropped straight from the pool, the zone has an empty object list, which its routine checks
// before its first measurement.
TEST_F(TalentEffectsTest, AZoneWithNobodyRegisteredEndsAtOnce) {
  engine::GameObject& zone = Drop(Astrapod::Talent_Invisible::kPoolId);
  Frames(1);
  EXPECT_FALSE(zone.activeSelf());
}

// Sets isStarted by hand so that the talent runs without the usual start of a stage.
class ZoneTest : public ship_testing::ShipTest {
 protected:
  ZoneTest() {
    talent = root->GetComponent<Player_Talent>();
    talent->isStarted = true;
  }
  bool ShipHidden() { return controller->playerHealthScript->invisible; }
  void MoveShip(float dx) { root->transform().SetPosition(root->transform().position() + engine::Vector3{dx, 0, 0}); }

  Player_Talent* talent = nullptr;
};

// Zones of radius 4 (0 points), each 4.5 s: leaving one keeps the ship hidden while it is in
// the other, and the ship shows again when the last has ended.
TEST_F(ZoneTest, OverlappingZonesKeepTheShipHiddenUntilItHasLeftOrOutlivedEveryOne) {
  // The index is set before the zone is made, so that the talent treats it as the plain
  // invisibility zone.
  talent->talentIndex = Player_Talent::kZoneTalent;
  talent->SetZoneInvisible();
  // Longer than the zone's 0.1 s check interval, so a fresh verdict has reached the ship.
  Seconds(0.2f);
  EXPECT_TRUE(ShipHidden());
  MoveShip(3);
  Seconds(1);
  talent->SetZoneInvisible();  // a second zone around the ship, 3 from the first
  Seconds(0.2f);
  MoveShip(2);  // 5 from the first, 2 from the second
  Seconds(0.3f);
  EXPECT_TRUE(ShipHidden()) << "still inside the second zone";
  EXPECT_EQ(talent->allZoneInvisible.size(), 2u);
  // Counted from the first zone's start this is 5.2 s: that zone ended at about 4.5, while the
  // second, started at 1.2, lasts until about 5.7. The next wait leads to 6.7 s, when both are
  // gone.
  Seconds(3.5f);
  EXPECT_EQ(talent->allZoneInvisible.size(), 1u) << "the first has ended";
  EXPECT_TRUE(ShipHidden());
  Seconds(1.5f);
  EXPECT_TRUE(talent->allZoneInvisible.empty());
  EXPECT_FALSE(ShipHidden()) << "a zone that ended inside holds the ship no more";
}

TEST_F(ZoneTest, TheHealingZoneHealsTheShipAndHidesTheEscortToo) {
  engine::GameObject* escort = PoolingManager::GetObject(Astrapod::ShipProtect::kPoolId, root->transform().position());
  ASSERT_NE(escort, nullptr);
  escort->SetActive(true);
  GP_Datas::Instance().ship = *escort;
  escort->GetComponent<Astrapod::ShipProtect>()->StopAllRoutines();  // it stays where it is
  // The escort is put on the ship so that the zone, which is centred there, covers both.
  escort->transform().SetPosition(root->transform().position());
  // Half health leaves room for the healing to show.
  Player_Health::CurrentHealth() = Player_Health::StartHealth() / 2;

  talent->talentIndex = Player_Talent::kHealingZoneTalent;
  talent->SetZoneInvisible2();
  Seconds(1);
  EXPECT_TRUE(ShipHidden());
  EXPECT_GT(Player_Health::CurrentHealth(), Player_Health::StartHealth() / 2) << "the healing zone";
  EXPECT_TRUE(escort->GetComponent<Astrapod::ShipProtect>()->isInvisible);
  // Hiding the escort also switches off the collider on its first child.
  EXPECT_FALSE(escort->transform().GetChild(0)->gameObject().GetComponent<engine::Collider2D>()->enabled());
  // Five seconds in all, past the zone's 4.5 s life.
  Seconds(4);
  EXPECT_FALSE(ShipHidden());
  EXPECT_FALSE(escort->GetComponent<Astrapod::ShipProtect>()->isInvisible);
}

}  // namespace
