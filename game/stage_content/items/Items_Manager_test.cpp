/*
 * Checks the drop manager mainly from outside: tests kill enemies or post events through the
 * ItemsField fixture, then count the active pick-ups. Random outcomes are handled by closing the
 * kinds that are not under test and repeating kills or run starts often enough for a result to be
 * practically certain. Timers, run statics and pooled items outlast a single kill, so the loops
 * set them again and return the items before the next pass.
 */
#include "game/stage_content/items/Items_Manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "game/combat/core/BurstGold.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/devices/Device.h"
#include "game/records/devices/DeviceText.h"
#include "game/records/devices/Device_Get_Data.h"
#include "game/records/devices/Device_Saved_Data.h"
#include "game/records/devices/Player_Device_Saved_Datas.h"
#include "game/records/enemies/Enemy_Data_Balance.h"
#include "game/shop/iap/IAP_Manager.h"
#include "game/stage_content/items/DropRolls.h"
#include "game/stage_content/items/ItemsField_test.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace items_test {
namespace {

// As a timer value this lies beyond any time a test reaches, so the kind it guards stays blocked.
constexpr float kNever = std::numeric_limits<float>::max();
class ItemsManagerTest : public ItemsField {
 protected:
  // No rolled pick-up may drop, whatever the rate roll gives.
  void BlockRolledPickUps() {
    // A drop moves its kind's timer back to a near time, so loops that kill repeatedly call this
    // before each kill.
    drops->timeMinOverdrive = drops->timeMinLvUp = drops->timeMinSuperUp = drops->timeMinHp = kNever;
    drops->timeMinDroid = drops->timeMinDroneCard = kNever;
    // The star has no timer of its own; clearing the run's chance is what blocks it.
    Items_Manager::hasStarDrop() = false;
  }

  // Every active pick-up of `id` bursts to a point around `center` of about `radius`: near the
  // circle's sides the lowest lift of a small burst reaches a little past its edge.
  void ExpectWithin(int id, engine::Vector2 center, float radius) {
    // For small bursts the limit is the diagonal of one radius sideways and half a radius up:
    // sqrt(1 + 0.25) is about 1.118, so radius 0.75 allows about 0.839.
    const float reach = radius <= 1 ? radius * std::sqrt(1.25f) : radius;
    for (Sub_Item* item : Active(id))
      EXPECT_LE(engine::Vector2::Distance(item->movementScript->target, center), reach + 1e-4f) << id;
  }
};

TEST_F(ItemsManagerTest, DestroyedEnemyBurstsItsCoinsAndCarriedSuperPowerUp) {
  struct Case {
    const char* name;
    int enemy;
    bool bringItems;
    int leftToSpawn;
    int small, big, supers;
    float radius;
  };
  // A common enemy whose kill is always worth the same coins (the others' coins are a chance).
  const drops::CoinSplit fixed = drops::SplitCoins(Enemy_Data_Balance::GetBonusCoin(kFixedCoinEnemy));
  // The 1.25 repeats the manager's factor for common enemies; the expected coins come from the
  // same split it uses, so a change to the coin table does not break the case.
  const float fixedRadius = drops::EnemyBurstFactor(fixed.count) * 1.25f;
  // Five left to spawn is the exact limit at which the carried item is withheld, while the coins
  // still fall. The boss-class row shows that being a carrier does not help above the boss-class
  // id.
  const Case cases[] = {
      {"ordinary enemy", kFixedCoinEnemy, false, 50, fixed.small, fixed.big, 0, fixedRadius},
      {"carrier", kFixedCoinEnemy, true, 50, fixed.small, fixed.big, 1, fixedRadius},
      {"carrier among the last five to spawn", kFixedCoinEnemy, true, 5, fixed.small, fixed.big, 0, fixedRadius},
      {"wide-drop enemy", kWideDropEnemy, true, 50, 5, 39, 1, 3.6f},
      {"boss-class enemy drops only coins", kBossClassEnemy, true, 50, 5, 39, 0, 3.75f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // With the rolled kinds closed, a super power-up can only be the carried one.
    BlockRolledPickUps();
    datas->spawnCount = datas->countAllEnemies - c.leftToSpawn;
    const engine::Vector3 at{1, 2, 0};
    Kill(c.enemy, at, c.bringItems);
    EXPECT_EQ(Active(Items_Manager::kCoinSmall).size(), static_cast<std::size_t>(c.small));
    EXPECT_EQ(Active(Items_Manager::kCoinBig).size(), static_cast<std::size_t>(c.big));
    EXPECT_EQ(Active(Items_Manager::kSuperUp).size(), static_cast<std::size_t>(c.supers));
    for (int id : {Items_Manager::kCoinSmall, Items_Manager::kCoinBig, Items_Manager::kSuperUp})
      ExpectWithin(id, at, c.radius);
    // Returned to the pool so that the next case counts only its own items.
    for (int id : {Items_Manager::kCoinSmall, Items_Manager::kCoinBig, Items_Manager::kSuperUp})
      for (Sub_Item* item : Active(id)) PoolingManager::PoolObject(&item->gameObject());
  }
}

TEST_F(ItemsManagerTest, PostedCoinBurstSpillsThatManyCoins) {
  struct Case {
    int burstCoins, small, big;
    float radius;
  };
  // A big coin stands for five small ones: 6 is 5 + 1, and 28 is five big and three small. For 10,
  // one of the two big coins is split, which leaves one big and five small.
  const Case cases[] = {
      {1, 1, 0, 0.15f},  // one enemy bullet turned into a coin
      {6, 1, 1, 0.75f},
      {10, 5, 1, 0.75f},  // two big coins: one goes back as five small
      {28, 3, 5, 2.4f},   // an enemy's gold drop
  };
  engine::GameObject& source = engine::GameObject::Create("Source");
  // Placed away from the origin, so coins that burst around the wrong centre fail the distance
  // check.
  source.transform().SetPosition({-2, 3, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.burstCoins);
    // Posted through the dispatcher, so the registration made in Start is tested along with the
    // handler.
    Observer::EventDispatcher::Instance().PostEvent(EventID::BusrtGolds, BurstGold(c.burstCoins, &source.transform()));
    EXPECT_EQ(Active(Items_Manager::kCoinSmall).size(), static_cast<std::size_t>(c.small));
    EXPECT_EQ(Active(Items_Manager::kCoinBig).size(), static_cast<std::size_t>(c.big));
    for (int id : kCoinIds) {
      ExpectWithin(id, {-2, 3}, c.radius);
      for (Sub_Item* item : Active(id)) PoolingManager::PoolObject(&item->gameObject());
    }
  }
}

TEST_F(ItemsManagerTest, TheFlyingShipsDevicesWidenTheMagnetAndRaiseTheCratesRate) {
  // A luck device (type 1) and a magnet device (type 3) of the top rank, whose second stats count.
  const auto add = [](int id) {
    const DevicePtr device = std::make_shared<Device>(id, 3, DeviceText::kRanks - 1, -1);
    Device_Saved_Data::AddDevice(device, true);
    return device;
  };
  // The thousands of the id give the type: 1041 is luck and 3041 magnet, while 2041 is type 2 and
  // must change nothing.
  const DevicePtr luckDevice = add(1041), magnetDevice = add(3041), otherDevice = add(2041);
  const float luck = Device_Get_Data::GetStatValue2(*luckDevice) / 100;
  const float magnet = Device_Get_Data::GetStatValue2(*magnetDevice) / 100;
  // If either bonus were 0, the expectations below would hold even with the devices ignored.
  ASSERT_GT(luck, 0);
  ASSERT_GT(magnet, 0);
  Player_Device_Saved_Datas::SetPlayerDevices(1, {luckDevice->instanceId, magnetDevice->instanceId, -1, -1});
  Player_Device_Saved_Datas::SetPlayerDevices(2, {otherDevice->instanceId, -1, -1, -1});  // a device of neither kind
  // Read before the first change of ship, while magnetPercent is still 1, so it serves as the
  // unwidened range.
  const float range = drops->GetMagnetRadius();
  struct Case {
    int ship;
    // Going from ship 1 to ship 2 and back shows that the bonuses are cleared for a ship without
    // such devices and do not build up on the return.
    float magnetPercent, luck;
  } const cases[] = {{1, 1 + magnet, luck}, {2, 1, 0}, {1, 1 + magnet, luck}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ship);
    Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerChanged, c.ship);
    EXPECT_FLOAT_EQ(drops->magnetPercent, c.magnetPercent);
    EXPECT_FLOAT_EQ(drops->addLuckBoxByDevice, c.luck);
    EXPECT_FLOAT_EQ(drops->GetMagnetRadius(), range * c.magnetPercent);
  }
}

TEST_F(ItemsManagerTest, HealIsRolledOnlyForAHurtShip) {
  struct Case {
    float health;
    bool heals;
  };
  // The two healths lie on either side of the 0.96 share above which heals are ruled out.
  for (const Case& c : {Case{970, false}, Case{500, true}}) {
    SCOPED_TRACE(c.health);
    ship->health = c.health;
    int heals = 0;
    // Even at the lowest base rate of 12 percent, 200 kills without a single success have a chance
    // of about 1 in 100 billion.
    for (int i = 0; i < 200; ++i) {
      BlockRolledPickUps();
      // Set again for each kill, because a dropped heal pushes this time forward.
      drops->timeMinHp = 0;  // heals only, each one allowed at once
      Kill(kEnemy, {0, 0, 0});
      heals += static_cast<int>(Active(Items_Manager::kHeal).size());
      for (int id : {Items_Manager::kHeal, Items_Manager::kCoinSmall})
        for (Sub_Item* item : Active(id)) PoolingManager::PoolObject(&item->gameObject());
    }
    EXPECT_EQ(heals > 0, c.heals) << heals;
    // A heal is the only rollable kind here: nothing else ever drops.
    for (int id : Items_Manager::listItems)
      if (id != Items_Manager::kHeal) {
        EXPECT_TRUE(Active(id).empty()) << id;
      }
  }
}

TEST_F(ItemsManagerTest, RolledOverdrivesStopAtTheRunCapOfTheStage) {
  // Gives the tech stat its one required point; without it overdrives stay ruled out at any stage.
  PlayerPreferences::SetInt("PlayerStatPoints4", 1);
  struct Case {
    // Stages 9 and 10 are the two sides of the limit where the cap falls from one to none.
    int stage, overdrives;
  } const cases[] = {{3, 1}, {9, 1}, {10, 0}, {12, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    Stage_Datas::StageCurrent() = c.stage;
    // The count is a run static and would otherwise carry the previous case's drop into this one.
    Items_Manager::countItemOverdrive() = 0;
    int dropped = 0;
    for (int i = 0; i < 300; ++i) {
      BlockRolledPickUps();
      // A free overdrive uses the same pool id and would be counted as a rolled one.
      drops->timeToDropFreeOverDrive = kNever;
      drops->timeMinOverdrive = 0;  // overdrives only, each allowed at once but for the cap
      Kill(kEnemy, {0, 0, 0});
      dropped += static_cast<int>(Active(Items_Manager::kOverdrive).size());
      for (int id : {Items_Manager::kOverdrive, Items_Manager::kCoinSmall, Items_Manager::kCoinBig})
        for (Sub_Item* item : Active(id)) PoolingManager::PoolObject(&item->gameObject());
    }
    EXPECT_EQ(dropped, c.overdrives);
    EXPECT_EQ(Items_Manager::countItemOverdrive(), c.overdrives);
  }
  // The stage is shared state, so it is put back for the tests that follow.
  Stage_Datas::StageCurrent() = 0;
}

TEST_F(ItemsManagerTest, FreeOverdriveComesAfterThirtySecondsWithTheOverdriveStat) {
  PlayerPreferences::SetInt("PlayerStatPoints4", 1);
  // Keeps rolled overdrives out, so the ones found below are free ones.
  BlockRolledPickUps();
  Kill(kEnemy, {0, 0, 0});
  EXPECT_TRUE(Active(Items_Manager::kOverdrive).empty());

  // One second past the 30 that StartRun sets for the first free overdrive.
  Seconds(31);
  Kill(kEnemy, {0, 0, 0});
  // The second kill comes at the same moment and must give nothing, which shows that the first
  // drop restarted the wait.
  Kill(kEnemy, {0, 0, 0});
  EXPECT_EQ(Active(Items_Manager::kOverdrive).size(), 1u);  // the next one only after the interval
}

TEST_F(ItemsManagerTest, FragmentsBurstOnlyOnTheStagesThatHaveThem) {
  struct Case {
    const char* name;
    PlayMode mode;
    int level, difficulty;
    bool bursts;
  };
  // The survival row uses a level and difficulty that do burst in a normal run, so only the mode
  // can be what stops it.
  const Case cases[] = {
      {"S mission on difficulty 0", PlayMode::Normal, 1, 0, true},
      {"X mission on difficulty 2", PlayMode::Normal, 2, 2, true},
      {"S mission on difficulty 1", PlayMode::Normal, 1, 1, false},
      {"normal mission", PlayMode::Normal, 0, 0, false},
      {"survival", PlayMode::Survival, 1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameMode::playMode() = c.mode;
    Stage_Datas::LevelCurrent() = c.level;
    Stage_Datas::ModeCurrent() = c.difficulty;
    drops->idFragment = kFragment;
    // A burst leaves the count at 5, so each case restores 6 to see the first burst's narrower
    // offset again.
    drops->numberFragment = 6;
    std::vector<std::vector<float>> bursts;  // the angles of each burst
    // About half the kills burst, so 40 kills without one are practically impossible on a stage
    // that has fragments.
    for (int i = 0; i < 40; ++i) {
      BlockRolledPickUps();
      Kill(kEnemy, {0, 0, 0});
      std::vector<float> angles;
      for (Fragment* fragment : headless.world.FindObjectsOfType<Fragment>()) {
        angles.push_back(fragment->angle);
        // Returned at once, so the next kill's angles are not mixed with these.
        PoolingManager::PoolObject(&fragment->gameObject());
      }
      if (!angles.empty()) bursts.push_back(angles);
    }
    EXPECT_EQ(!bursts.empty(), c.bursts);
    for (std::size_t b = 0; b < bursts.size(); ++b) {
      std::vector<float>& angles = bursts[b];
      // The search may find the fragments in any order; sorted, neighbours must lie 360 / 5 = 72
      // degrees apart.
      std::sort(angles.begin(), angles.end());
      ASSERT_EQ(angles.size(), 5u);
      EXPECT_LE(angles[0], b == 0 ? 60.f : 72.f);  // the first burst's offset still counts six fragments
      for (std::size_t i = 1; i < angles.size(); ++i) EXPECT_NEAR(angles[i] - angles[i - 1], 72, 1e-3f);
    }
  }
}

TEST_F(ItemsManagerTest, TheLuckyStarChanceFallsWithEveryRunThatGotItDownToItsFloor) {
  struct Case {
    const char* name;
    PlayMode mode;
    int waveIndex, stageTarget, lucky;
    bool paid;
    double chance;  // of a run holding the star drop
    bool counted;   // a run holding it counts toward the lower chance
  };
  // The chances follow the rule of base less 2 per counted run: 39 - 10 is 29, and 39 - 30 is 9,
  // which the floor lifts to 20, or 30 for a paying player. At 100 the star can still be granted,
  // but the count stays.
  const Case cases[] = {
      {"a campaign run past stage 8", PlayMode::Normal, 0, 9, 0, false, 0.39, true},
      {"after five lucky runs", PlayMode::Normal, 0, 9, 5, false, 0.29, true},
      {"at the floor", PlayMode::Normal, 0, 9, 15, false, 0.20, true},
      {"at a paying player's floor", PlayMode::Normal, 0, 9, 15, true, 0.30, true},
      {"the count stops at 100", PlayMode::Normal, 0, 9, 100, false, 0.20, false},
      {"up to stage 8", PlayMode::Normal, 0, 8, 0, false, 0, false},
      {"a try run", PlayMode::TryPlayer, 0, 9, 0, false, 0, false},
      {"a boss fight's first wave", PlayMode::FightBoss, 0, 0, 0, false, 0.35, true},
      {"survival, whatever the count", PlayMode::Survival, 0, 0, 40, false, 0.30, false},
  };
  Stage_Datas::SetZoneUnlocked(Stage_Datas::MAX_ZONE_INDEX);  // the target stays where it is set
  // With 2000 runs the standard deviation of the share is at most about 0.011, so the tolerance of
  // 0.035 below leaves roughly three of them.
  constexpr int kRuns = 2000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameMode::playMode() = c.mode;
    GameMode::waveIndex() = c.waveIndex;
    Stage_Datas::SetStageTarget(c.stageTarget);
    PlayerPreferences::SetInt(IAP_Manager::kPaidUserKey, c.paid ? 1 : 0);
    int withStar = 0;
    for (int run = 0; run < kRuns; ++run) {
      // A run that gets the star raises the stored count, which would lower the chance of the next
      // one, so the case's count is put back first.
      if (Items_Manager::countPercentLucky() != c.lucky) Items_Manager::SetCountPercentLucky(c.lucky);
      drops->StartRun();
      withStar += Items_Manager::hasStarDrop() ? 1 : 0;
      const bool counted = Items_Manager::hasStarDrop() && c.counted;
      // Checked after each run, so the count must rise by exactly one for a counted star and stay
      // put otherwise.
      ASSERT_EQ(Items_Manager::countPercentLucky(), c.lucky + (counted ? 1 : 0)) << "run " << run;
    }
    EXPECT_NEAR(withStar / static_cast<double>(kRuns), c.chance, 0.035);
  }
}

}  // namespace
}  // namespace items_test
