/*
 * Checks lending, extending, ending and parking of trials against the saved hangar state, with a
 * clock that the tests move by hand. Most cases follow one path: grant a trial, change a slot or
 * the ownership, pass the end, then end the trial and read the slots back. The rating table at the
 * end needs no engine, so it stands outside the fixture. Expiry is not automatic in the tests that
 * run no frames, which is why they call the reset themselves.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "engine/core/DeviceClock.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/hangar/trials/CheckTrial.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/hangar/trials/TrialManager.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using S = Player_Saved_Datas;

class TrialsTest : public ::testing::Test {
 protected:
  TrialsTest() {
    auto clock = std::make_unique<engine::ManualDeviceClock>(engine::WallTime{std::chrono::hours(24 * 365 * 50)});
    // The world takes ownership of the clock below, so the raw pointer is kept first; Pass needs
    // it to move time on.
    this->clock = clock.get();
    run.world.SetDeviceClock(std::move(clock));
    Stage_Datas::SetStageTarget(19);
    S::SetPlayerUnlocked(10003, 0);  // a two-star ship: trials lend ships of 0 to 2.5 stars
  }
  void Pass(int seconds) { clock->Advance(std::chrono::seconds(seconds)); }
  engine::testing::HeadlessEngine run;
  engine::ManualDeviceClock* clock = nullptr;
};

TEST_F(TrialsTest, AShipIsLentFromStageNineteenAtRankSAndARunningTrialIsExtended) {
  Stage_Datas::SetStageTarget(18);
  EXPECT_EQ(ShipTrial::GetShipToTry().ID, -1);
  // Stage 18 lends nothing and stage 19 does, so the fixture's stage is the lowest that allows a
  // grant.
  Stage_Datas::SetStageTarget(19);
  const ShipTrial trial = ShipTrial::GrantShip(900);
  ASSERT_NE(trial.ID, -1);
  EXPECT_FALSE(S::IsPlayerUnlocked(trial.ID));
  EXPECT_EQ(trial.Rank, 3);
  EXPECT_EQ(trial.Level, 60);
  EXPECT_EQ(S::GetPlayerUsed(0), trial.ID);
  EXPECT_EQ(S::GetPlayerRank(trial.ID), 3);
  EXPECT_EQ(S::GetPlayerLevel(trial.ID), 60);

  Pass(300);
  EXPECT_EQ(ShipTrial::GrantShip(900).ID, trial.ID);
  // Of the first 900 seconds 600 are left after the 300 passed, and the second grant adds 900:
  // 1500.
  EXPECT_DOUBLE_EQ(ShipTrial::SecondsLeft(trial.ID), 1500);

  // Five owned ships at rank 4 rule out a new loan, yet the running trial must still be found
  // before that rule applies.
  for (int id = 10003; id <= 10007; ++id) {
    S::SetPlayerUnlocked(id, 0);
    S::SetPlayerRank(id, 4);
  }
  EXPECT_EQ(ShipTrial::GetShipToTry().ID, trial.ID) << "a running trial is still returned";
  Pass(1500);
  EXPECT_EQ(ShipTrial::GetShipToTry().ID, -1) << "five strong ships: nothing new to lend";
}

TEST_F(TrialsTest, AnEndGivesBackOnlyTheSlotsStillHoldingTheLentShip) {
  // Both cases start from saved slots 10001 and 10002 with the loan in slot 0. In the second, slot
  // 1 has taken 10001 meanwhile, so handing 10001 back to slot 0 would put one ship in both slots;
  // slot 0 gets 10002 instead.
  const struct {
    const char* what;
    int slot1Meanwhile;
    int slot0After, slot1After;
  } cases[] = {
      {"a choice made meanwhile stays", 10003, 10001, 10003},
      {"the saved ship already sits in the other slot", 10001, 10002, 10001},
  };
  for (const auto& c : cases) {
    S::SetPlayerUsed(0, 10001);
    S::SetPlayerUsed(1, 10002);
    const ShipTrial trial = ShipTrial::GrantShip(60);
    ASSERT_NE(trial.ID, -1) << c.what;
    S::SetPlayerUsed(1, c.slot1Meanwhile);
    // One second more than the 60 lent, so the stored end has clearly passed.
    Pass(61);
    TrialManager::ResetTrial(trial.ID);
    EXPECT_EQ(S::GetPlayerUsed(0), c.slot0After) << c.what;
    EXPECT_EQ(S::GetPlayerUsed(1), c.slot1After) << c.what;
    EXPECT_FALSE(ShipTrial::IsOnTrial(trial.ID));
    EXPECT_EQ(PlayerPreferences::GetString("TRIAL_TIME_" + std::to_string(trial.ID), "x"), "");
  }
}

TEST_F(TrialsTest, BuyingTheLentShipEndsItsTrialAtOnce) {
  const ShipTrial trial = ShipTrial::GrantShip(900);
  ASSERT_NE(trial.ID, -1);
  S::SetPlayerUnlocked(trial.ID, 4);
  EXPECT_FALSE(ShipTrial::IsOnTrial(trial.ID));
  EXPECT_EQ(S::GetPlayerRank(trial.ID), 2) << "the owned rank, not the lent one";
  // A late check on a bought ship must neither restore the earlier ship to the slot nor park the
  // bought one for the sale packs.
  CheckTrial::CheckResetTrial(0, trial.ID, false);
  EXPECT_EQ(S::GetPlayerUsed(0), trial.ID) << "the bought ship stays where it flies";
  EXPECT_EQ(TrialManager::GetAllIDShipSalePacks(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(TrialsTest, ExpiredUnboughtShipsAreParkedOnceForTheSalePacks) {
  auto lend = [this](int id, int rank) {
    ShipTrial::SetTimeTrial({id, rank, 60}, 60);
    Pass(61);
    EXPECT_TRUE(ShipTrial::IsTrialExpried(id));
    TrialManager::ResetTrial(id);
  };
  // The repeat of 10005 must not take a second slot, which leaves the third slot at id 0 and the
  // default rank 2.
  lend(10005, 3);
  lend(10005, 3);
  lend(10006, 4);
  EXPECT_EQ(TrialManager::GetAllIDShipSalePacks(), (std::array<int, 3>{10005, 10006, 0}));
  EXPECT_EQ(TrialManager::GetAllRankShipSalePacks(), (std::array<int, 3>{3, 4, 2}));
  S::SetPlayerUnlocked(10005, 0);
  EXPECT_EQ(TrialManager::GetAllIDShipSalePacks(), (std::array<int, 3>{0, 10006, 0})) << "bought since";
  TrialManager::Reset();
  EXPECT_EQ(TrialManager::GetAllIDShipSalePacks(), (std::array<int, 3>{0, 0, 0}));
}

TEST_F(TrialsTest, TheComponentsEndTrialsWhenTheirTimeIsUp) {
  const ShipTrial trial = ShipTrial::GrantShip(60);
  ASSERT_NE(trial.ID, -1);
  engine::GameObject& host = engine::GameObject::Create("Trials");
  auto& manager = host.AddComponent<TrialManager>();
  host.AddComponent<CheckTrial>();
  int resets = 0;
  CheckTrial::resetEvent() = [&resets] { ++resets; };
  // The first frame lets the components start while the trial still runs, so the manager's list
  // picks it up; a ship lent after that would not be in the list.
  run.Frames(1);
  EXPECT_EQ(manager.allTrials, (std::vector<int>{trial.ID}));
  EXPECT_TRUE(CheckTrial::isChecking());
  Pass(61);
  run.Frames(1);
  EXPECT_FALSE(ShipTrial::IsOnTrial(trial.ID));
  // 10001 is the ship slot 0 held before the grant.
  EXPECT_EQ(S::GetPlayerUsed(0), 10001);
  EXPECT_TRUE(manager.allTrials.empty());
}

TEST_F(TrialsTest, DronesAreLentAboveTheBestOwnedRankAndNeverTheRetiredOne) {
  // One draw could miss a forbidden drone by luck, so thirty are made; the fixed seeds make a
  // failing draw repeatable.
  for (std::uint32_t seed = 0; seed < 30; ++seed) {
    engine::Random::Global().Seed(seed);
    const ShipTrial drone = ShipTrial::GetDroneToTry();
    EXPECT_NE(drone.ID, 20002) << seed;
    EXPECT_NE(drone.ID, 20001) << "owned";
    EXPECT_EQ(drone.Rank, 3);
    EXPECT_EQ(drone.Level, 60);
  }
  ShipTrial::GrantDrones(600);
  // The loan may land in either drone slot, so one of them on trial is enough.
  EXPECT_TRUE(ShipTrial::IsOnTrial(Drone_Saved_Datas::GetDroneUsed(0)) ||
              ShipTrial::IsOnTrial(Drone_Saved_Datas::GetDroneUsed(1)));
}

TEST(ShipTrialStars, RatingsFloorToHalfSteps) {
  const struct {
    // 4.7 doubled is 9.4, floored to 9 and halved to 4.5. The upper bound is excluded: 5.99 still
    // gives 5.5, but 6 gives 0.
    float stars, real;
  } cases[] = {{4.7f, 4.5f}, {4.2f, 4}, {4.5f, 4.5f}, {0, 0}, {5.99f, 5.5f}, {6, 0}, {-1, 0}};
  for (const auto& c : cases) EXPECT_FLOAT_EQ(ShipTrial::GetRealStars(c.stars), c.real) << c.stars;
}

}  // namespace
