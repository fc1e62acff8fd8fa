/*
 * Runs real pick-ups from the pool in the headless stage and reads their position, speed and flags
 * after a number of frames. The ship stands at (0, -6), so the start points decide whether a
 * pick-up is inside the magnet, near the ship or out of reach. Events are posted by hand to stand
 * for death, revival and victory.
 */
#include "game/stage_content/items/Item_Movement.h"

#include <gtest/gtest.h>

#include "game/stage_content/items/ItemsField_test.h"

namespace items_test {
namespace {

class ItemMovementTest : public ItemsField {
 protected:
  // Pick-up `id` bursting from `from` to `to`, as the drop manager sends it.
  Item_Movement& Drop(int id, engine::Vector2 from, engine::Vector2 to) {
    engine::GameObject* item = PoolingManager::GetObject(id);
    item->GetComponent<IItem>()->BurstOut(from, to);
    // Activation comes after BurstOut, so these tests also rely on OnEnable keeping the burst.
    item->SetActive(true);
    return *item->GetComponent<Item_Movement>();
  }
  engine::Vector3 ShipAt() const { return ship->transform().position(); }
  float ToShip(const Item_Movement& item) const {
    return engine::Vector2::Distance(item.transform().position(), ShipAt());
  }
};

TEST_F(ItemMovementTest, MagnetWaitsForTheBurstThenPullsToTheShip) {
  // Ship at (0, -6), magnet radius 2.5: the burst point is inside it.
  Item_Movement& item = Drop(Items_Manager::kHeal, {0, -4.5f}, {0, -5});
  // The burst covers 0.5 units at speed 5 in 0.1 s; the remaining 0.3 s of falling adds about
  // 0.09, just inside the tolerance below.
  Seconds(0.4f);
  EXPECT_FALSE(item.isInRangerPlayer);
  // At the burst point and only starting to fall, not pulled down to the ship.
  EXPECT_NEAR(item.transform().position().y, -5, 0.1f);
  // The total of 0.6 s is past the 0.5 s magnet delay.
  Seconds(0.2f);
  EXPECT_TRUE(item.isInRangerPlayer);
  Seconds(1);
  EXPECT_LT(ToShip(item), 0.01f);
}

TEST_F(ItemMovementTest, FallsOutOfTheScreenBackToThePool) {
  struct Case {
    int id;
    float topSpeed;
  };
  for (const Case& c : {Case{Items_Manager::kCoinSmall, 6}, Case{Items_Manager::kLevelUp, 2.5f}}) {
    SCOPED_TRACE(c.id);
    // At x 5 the pick-up stays outside the magnet radius of 2.5 all the way down.
    Item_Movement& item = Drop(c.id, {5, 10}, {5, 10.5f});
    Seconds(0.5f);
    EXPECT_FALSE(item.isBurst);
    // Long enough for both to reach top speed, yet the coin is only near y -19, so neither has
    // gone back to the pool when the speed is read.
    Seconds(6);
    EXPECT_FLOAT_EQ(item.speed, c.topSpeed);
    Seconds(30);
    EXPECT_FALSE(item.gameObject().activeSelf());  // below y -25
    EXPECT_LT(item.transform().position().y, -25);
  }
}

TEST_F(ItemMovementTest, DeadShipPullsNothingUntilItIsRevived) {
  // The start is 1.41 from the ship, and after a second of falling the pick-up is still within the
  // magnet radius, so only the dead ship holds back the pull.
  Item_Movement& item = Drop(Items_Manager::kHeal, {1, -5}, {1, -5});
  ship->health = 0;
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie, &ship->transform());
  Seconds(1);
  EXPECT_FALSE(item.isInRangerPlayer);
  EXPECT_LT(item.transform().position().y, -5);  // falling

  // The health is restored before the event, so a listener that asks the ship finds it alive.
  ship->health = 1000;
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnReborn, &ship->gameObject());
  Frames(1);
  EXPECT_TRUE(item.isInRangerPlayer);
}

TEST_F(ItemMovementTest, PullSpeedByKindDistanceAndVictory) {
  struct Case {
    const char* name;
    int id;
    engine::Vector2 at;
    bool victory;
    float perSecond;  // 0: stays at the default speed
  };
  const Case cases[] = {
      {"coin in the magnet", Items_Manager::kCoinSmall, {2, -6}, false, 102},
      {"coin after a victory", Items_Manager::kCoinSmall, {5, 8}, true, 120},
      {"pick-up near the ship", Items_Manager::kHeal, {0.5f, -6}, false, 65},
      {"pick-up at the magnet's edge", Items_Manager::kHeal, {2, -6}, false, 0},
      {"pick-up after a victory", Items_Manager::kHeal, {5, 8}, true, 65},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Item_Movement& item = Drop(c.id, c.at, c.at);
    if (c.victory) Observer::EventDispatcher::Instance().PostEvent(EventID::OnVictory);
    Seconds(0.5f);  // the burst's magnet delay
    // Victory pulls have been speeding up during the delay, so the speed is reset to measure every
    // case from the same start.
    item.speed = Item_Movement::speedDefault;
    // Six frames are 0.1 s: a coin in the magnet goes from 5 to about 15.2.
    Frames(6);
    EXPECT_TRUE(item.isInRangerPlayer);
    EXPECT_NEAR(item.speed, Item_Movement::speedDefault + c.perSecond * 0.1f, 0.5f);
    // The next case may get the same object back, and OnEnable then clears its victory flag.
    PoolingManager::PoolObject(&item.gameObject());
  }
}

TEST_F(ItemMovementTest, DroidCollectsFromAfarAndHandsBackWhenItLeavesUpward) {
  engine::GameObject& droid = engine::GameObject::Create("Droid");
  droid.transform().SetPosition({4, 6, 0});
  Item_Movement& item = Drop(Items_Manager::kLevelUp, {-4, 6}, {-4, 6});
  Sub_Item& pickUp = *item.GetComponent<Sub_Item>();
  pickUp.CollectTo(droid.transform());
  EXPECT_TRUE(pickUp.IsForceCollect());
  // The droid is 8 units away, beyond the magnet radius, so a pull here can only come from the
  // forced target.
  Seconds(0.5f);
  EXPECT_TRUE(item.isInRangerPlayer);
  EXPECT_FLOAT_EQ(item.speed, Item_Movement::speedDefault);  // far from the droid: no speed-up

  // Exactly the height at which a collector hands back, which checks that the limit itself counts.
  droid.transform().SetPosition({4, 9.6f, 0});
  Frames(1);
  EXPECT_FALSE(pickUp.IsForceCollect());
  EXPECT_EQ(item.player.get(), &ship->transform());
}

}  // namespace
}  // namespace items_test
