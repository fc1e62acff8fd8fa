/*
 * Pins the numbers and store keys of the drone catalogue and the saved drone progress. Each test
 * seeds `PlayerPreferences` directly or through the setters, asks a formula, and often looks at
 * the raw key again, because several getters also write. Later checks in a test build on keys left
 * by earlier ones, so their order matters. Time moves only when a test advances the manual clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "engine/core/DeviceClock.h"
#include "engine/core/World.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ships/Player_Get_Datas.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/ui/rewards/Cards.h"

namespace {

using D = Drone_Get_Datas;
using S = Drone_Saved_Datas;

class DroneDatasTest : public ::testing::Test {
 protected:
  DroneDatasTest() {
    auto clock = std::make_unique<engine::ManualDeviceClock>(engine::WallTime{std::chrono::hours(24 * 365 * 50)});
    this->clock = clock.get();
    // The world takes ownership of the clock here, so the raw pointer kept above is good only
    // while `headless` lives.
    headless.world.SetDeviceClock(std::move(clock));
  }
  engine::testing::HeadlessEngine headless;
  engine::ManualDeviceClock* clock = nullptr;
};

TEST_F(DroneDatasTest, SavesRoundTripThroughTheirStoreKeys) {
  S::SetDroneUsed(1, 20003);
  S::SetDroneLevel(20003, 7);
  S::SetDroneRank(20003, 4);
  S::SetDroneCards(20003, 12);
  S::SetDroneExp(900);
  S::SetDroneUnlocked(20004, 4);
  // The type 4 passed for 20004 goes to the analytics only; the stored flag is 1.
  const struct {
    const char* key;
    int value;
  } stored[] = {{"DroneUsed1", 20003},   {"DroneLevel20003", 7}, {"DroneRank20003", 4},
                {"DroneCards20003", 12}, {"DroneExp", 900},      {"DroneUnlocked20004", 1}};
  // The fallback -99 equals none of the expected values, so a missing key cannot pass for a stored
  // one.
  for (const auto& s : stored) EXPECT_EQ(PlayerPreferences::GetInt(s.key, -99), s.value) << s.key;
  EXPECT_EQ(S::GetDroneUsed(1), 20003);
  EXPECT_EQ(S::GetDroneLevel(20003), 7);
  EXPECT_EQ(S::GetDroneRank(20003), 4);
  EXPECT_EQ(S::GetDroneCards(20003), 12);
  EXPECT_EQ(S::GetDroneExp(), 900);
  EXPECT_TRUE(S::IsDroneUnlocked(20004));
}

TEST_F(DroneDatasTest, ReadsRepairWhatTheyMustAndClampWhatIndexesTables) {
  EXPECT_FALSE(PlayerPreferences::HasKey("DroneUnlocked20001"));
  EXPECT_TRUE(S::IsDroneUnlocked(20001));
  EXPECT_EQ(PlayerPreferences::GetInt("DroneUnlocked20001", 0), 1) << "the first drone's flag is stored once asked";
  EXPECT_TRUE(S::IsDroneUnlocked(0));
  EXPECT_FALSE(S::IsDroneUnlocked(20002));

  // A missing rank key reads as the fallback 2, which is above the repair limit of 1, so no write
  // follows.
  EXPECT_EQ(S::GetDroneRank(20005), 2);
  EXPECT_FALSE(PlayerPreferences::HasKey("DroneRank20005")) << "an unranked drone writes nothing";
  PlayerPreferences::SetInt("DroneRank20003", 0);
  EXPECT_EQ(S::GetDroneRank(20003), 2);
  EXPECT_EQ(PlayerPreferences::GetInt("DroneRank20003", 0), 2);
  PlayerPreferences::SetInt("DroneRank20003", 40);  // from a damaged cloud copy
  // Too high a rank is cut to 6 in the answer only, while too low a rank, as above, is also
  // rewritten in the store.
  EXPECT_EQ(S::GetDroneRank(20003), D::MAX_RANK_INDEX);

  PlayerPreferences::SetInt("DroneUsed1", -3);
  EXPECT_EQ(S::GetDroneUsed(1), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("DroneUsed1", -3), 0);

  // On trial: the trial's level and rank, the own keys untouched by reads and still written.
  PlayerPreferences::SetInt("TRIAL_ID_20004", 1);
  PlayerPreferences::SetInt("TRIAL_LEVEL_20004", 9);
  // No trial rank is stored yet, so the answer is the trial default 0 and not the own default 2.
  EXPECT_EQ(S::GetDroneRank(20004), 0);
  EXPECT_EQ(S::GetDroneLevel(20004), 9);
  S::SetDroneLevel(20004, 5);
  EXPECT_EQ(PlayerPreferences::GetInt("DroneLevel20004", 0), 5);
  EXPECT_EQ(S::GetDroneLevel(20004), 9);
  PlayerPreferences::SetInt("TRIAL_RANK_20004", -8);
  EXPECT_EQ(S::GetDroneRank(20004), 0);
  // Trial level 9 gives the factor 2.44, and trial rank 0 takes the default rank factor 1.56: 2.44
  // * 135 * 1.56 is about 513.9.
  EXPECT_FLOAT_EQ(D::GetBaseDamage(20004, -1), (1 + 0.16f * 9) * 135 * 1.56f);
}

// The cases cover a swap to the first drone, no other drone to swap to, a locked 20002 being
// skipped for 20003, two different drones, and two empty slots. Slot 1 must keep its drone in all
// of them.
TEST_F(DroneDatasTest, TwoSlotsWithOneDroneGiveSlotZeroAnother) {
  const struct {
    int slot0, slot1;
    bool thirdUnlocked;
    int slot0After;
  } cases[] = {{20002, 20002, false, 20001},
               {20001, 20001, false, 20001},
               {20001, 20001, true, 20003},
               {20002, 20003, true, 20002},
               {0, 0, true, 0}};
  for (const auto& c : cases) {
    // Written for each case, as the store carries over from one case to the next; the bool is
    // stored as 0 or 1.
    PlayerPreferences::SetInt("DroneUnlocked20003", c.thirdUnlocked);
    S::SetDroneUsed(0, c.slot0);
    S::SetDroneUsed(1, c.slot1);
    S::CheckDoubleIDDrone();
    EXPECT_EQ(S::GetDroneUsed(0), c.slot0After) << c.slot0 << " " << c.slot1;
    EXPECT_EQ(S::GetDroneUsed(1), c.slot1);
  }
}

// Level 10 gives 1 + 0.16 * 10 = 2.6. In the last row ability 21 multiplies only the wingman
// damage (3.5) and ability 20 only the skill damage (2), so mixing up the two would show.
TEST_F(DroneDatasTest, DamageByRankAndLevelAndTheAbilities) {
  const struct {
    int rank, level;
    std::vector<int> abilities;
    float wingman, skill;
  } cases[] = {
      {2, 0, {}, 450 * 1.2f, 556 * 1.2f},
      {4, 10, {}, 2.6f * 450 * 1.5f, 556 * 2.6f * 1.25f},
      {6, 0, {}, 450 * 1.56f, 556 * 1.26f},
      {3, 0, {21, 20}, 450 * 1.35f * 3.5f, 556 * 1.23f * 2},
  };
  for (const auto& c : cases) {
    PlayerPreferences::SetInt("DroneRank20001", c.rank);
    PlayerPreferences::SetInt("DroneLevel20001", c.level);
    // The hook is replaced for each case and counts how often the asked ability occurs in that
    // case's list.
    Player_Get_Datas::abilityCount() = [&c](int ability) {
      return static_cast<int>(std::count(c.abilities.begin(), c.abilities.end(), ability));
    };
    EXPECT_FLOAT_EQ(D::GetBaseDamage(20001, -1), c.wingman) << c.rank;
    EXPECT_FLOAT_EQ(D::GetDroneSkillDamage(20001), c.skill) << c.rank;
  }
  // The abilities and level of the last case still apply here, equally on both sides, so only the
  // rank factor is compared.
  EXPECT_FLOAT_EQ(D::GetBaseDamage(20001, 0), D::GetBaseDamage(20001, 6)) << "rank 0 counts like the top ranks";
}

// The id 30000 lies outside the catalogue and gets 5 seconds despite its stored rank 6. Drone
// 20002 gains nothing above rank 3.
TEST_F(DroneDatasTest, SkillLengthsAndCooldowns) {
  const struct {
    int id, rank;
    float length;
  } lengths[] = {{20001, 2, 5},  {20001, 3, 6}, {20001, 5, 7}, {20002, 5, 6},
                 {20012, 4, 12}, {20006, 3, 9}, {20009, 2, 6}, {30000, 6, 5}};
  for (const auto& l : lengths) {
    PlayerPreferences::SetInt("DroneRank" + std::to_string(l.id), l.rank);
    EXPECT_FLOAT_EQ(D::GetDroneSkillAttackDuration(l.id), l.length) << l.id << " rank " << l.rank;
  }

  S::SetDroneUsed(0, 20005);
  // Slot 1 is empty, yet the answer is 8, because the first-use flag is looked at before the slot.
  // Asking also uses the flag up, so the next call gives the drone's own 110.
  EXPECT_FLOAT_EQ(D::GetDroneAbilityCooldown(1), 8) << "the first drone skill ever, whatever the slot";
  EXPECT_EQ(PlayerPreferences::GetInt("FIRST_USE_DRONESKILL", 0), 1);
  EXPECT_FLOAT_EQ(D::GetDroneAbilityCooldown(0), 110);
  EXPECT_FLOAT_EQ(D::GetDroneAbilityCooldown(1), 0) << "an empty slot";
  Player_Get_Datas::abilityCount() = [](int ability) { return ability == 14 ? 1 : 0; };
  // One count of ability 14 leaves 32 percent of the cooldown: 110 becomes 35.2 seconds.
  EXPECT_NEAR(D::GetDroneAbilityCooldown(0), 110 * 0.32f, 1e-3);
  S::SetDroneUsed(0, 99999);  // past the table: its last entry
  EXPECT_NEAR(D::GetDroneAbilityCooldown(0), 90 * 0.32f, 1e-3);

  // The mission is tested before everything else, so neither the slot's drone nor the ability
  // matters any more.
  GameMode::playMode() = PlayMode::Challange;
  GameMode::listChallangeMissionActived()[1] = true;
  EXPECT_EQ(D::GetDroneAbilityCooldown(0), std::numeric_limits<float>::max());
}

TEST_F(DroneDatasTest, PricesOfLevelsCraftsAndTheStarOffer) {
  // The price is 800 per level plus 1000, capped at 35000: level 42 gives 34600, while level 43
  // would give 35400 and is the first to be capped.
  EXPECT_EQ(D::GetUpgradeCostExp(1), 1800);
  EXPECT_EQ(D::GetUpgradeCostExp(42), 34600);
  EXPECT_EQ(D::GetUpgradeCostExp(43), 35000);
  EXPECT_EQ(D::GetUpgradeCostExp(500), 35000);

  EXPECT_EQ(D::GetCostCraftDrone(20004), 0) << "locked";
  PlayerPreferences::SetInt("DroneUnlocked20004", 1);
  // With no rank stored the drone counts as rank 2, so this is the price of rank 3.
  EXPECT_EQ(D::GetCostCraftDrone(20004), 1500);
  PlayerPreferences::SetInt("DroneRank20004", 6);
  EXPECT_EQ(D::GetCostCraftDrone(20004), D::kNoCraft);

  EXPECT_EQ(D::GetUnlockStarCost(20001), 0);
  EXPECT_EQ(D::GetUnlockStarCost(20002), 50);
  EXPECT_FALSE(PlayerPreferences::HasKey("TIME_UNLOCK_BY_STAR_20002")) << "the offer waits for the board";
  D::SetIsOpenBoardDrone(1);
  EXPECT_EQ(D::GetUnlockStarCost(20002), 50);
  EXPECT_TRUE(PlayerPreferences::HasKey("TIME_UNLOCK_BY_STAR_20002"));
  // Ten seconds before the end of the 432000 second offer; the next step lands ten seconds past
  // it.
  clock->Advance(std::chrono::seconds(431990));
  EXPECT_EQ(D::GetUnlockStarCost(20002), 50);
  clock->Advance(std::chrono::seconds(20));
  const int over = D::GetUnlockStarCost(20002);
  EXPECT_EQ(over, std::numeric_limits<int>::max());
  // Negative held stars count as 0; otherwise 5 would be added to the largest int.
  EXPECT_EQ(D::StarsStillNeeded(over, -5), std::numeric_limits<int>::max()) << "no overflow shown";
  EXPECT_EQ(D::StarsStillNeeded(50, 20), 30);
  EXPECT_EQ(D::StarsStillNeeded(50, 80), 0);
}

TEST_F(DroneDatasTest, CardDrawsPickDistinctOfferedDronesAndShareTheCards) {
  // The draw is random, so the properties are checked over twenty rounds instead of one exact
  // result.
  for (int round = 0; round < 20; ++round) {
    const std::vector<Cards> cards = D::GetListCards(5, 2, false);
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_NE(cards[0].id, cards[1].id);
    for (const Cards& c : cards) EXPECT_TRUE(c.id >= 20001 && c.id <= 20004) << c.id;
    EXPECT_EQ(cards[0].number + cards[1].number, 5);
  }
  // Two drones are asked for but one qualifies, so the list is shorter than `count` and that drone
  // gets all 5 cards.
  const std::vector<Cards> owned = D::GetListCards(5, 2, true);  // only 20001 is unlocked
  ASSERT_EQ(owned.size(), 1u);
  EXPECT_EQ(owned[0].id, 20001);
  EXPECT_EQ(owned[0].number, 5);
  EXPECT_TRUE(D::GetListCards(5, 0, false).empty());
}

}  // namespace
