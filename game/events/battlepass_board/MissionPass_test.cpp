// The mission pass board's rules: which parts of a mission row show for its state, the
// completion reward (the ship once, or the trade until it is confirmed), and the collect sweep
// over the 67-row track.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/TextLabel.h"
#include "game/events/battlepass_board/PassCompletion.h"
#include "game/events/battlepass_board/PassTrack.h"
#include "game/events/battlepass_board/PointBattlePass.h"
#include "game/events/battlepass_board/Tab_BattlePassMission.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/time/TimeTestClock_test.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/records/ships/Player_Saved_Datas.h"

namespace {

using Pass = Board_BattlePassPro;
using Mission = Pass::BattlePassMission;

// The clock is set to the same local time before each test, so rules that depend on the day give
// the same result whenever the suite runs.
class MissionPassTest : public ::testing::Test {
 protected:
  void SetUp() override { run.SetLocal(7, 2026, 3, 10, 12); }
  foundation::testing::ManualClockRun run;
};

// Feeds LookOf one mission for each state. The fill is points over target, held to 1: 1,000 of
// 2,500 gives 0.4, while 2,600 of 2,500 gives 1.
TEST_F(MissionPassTest, AMissionRowShowsTheButtonsOfItsState) {
  // Daily ship missions need 2,500 kills; weekly talent missions 100 launches; the purchase 1.
  const struct {
    const char* name;
    int index, type, point;
    bool unlocked, done, vipRow;
    // A daily mission at its target can be collected or still redrawn; once claimed it offers
    // neither. The locked weekly mission has a full bar and yet no collect button, so the lock
    // counts before the progress.
    bool claimed, locked, collect, go, change;
    float fill;
  } cases[] = {
      {"daily under target", 0, 1, 1000, true, false, false, false, false, false, true, true, 0.4f},
      {"daily at target", 1, 1, 2600, true, false, false, false, false, true, false, true, 1},
      {"daily claimed", 2, 1, 2600, true, true, false, true, false, false, false, false, 1},
      {"locked weekly", 1005, -4, 100, false, false, false, false, true, false, false, false, 1},
      {"weekly opened by the VIP row", 1005, -4, 100, false, false, true, false, false, true, false, true, 1},
      {"purchase under target is never redrawn", 10000, 0, 0, true, false, false, false, false, false, true, false, 0},
  };
  for (const auto& c : cases) {
    // The VIP row is stored outside the mission, so each case sets it; otherwise the value of the
    // case before would carry over and could open the locked weekly mission.
    Pass::SetBoughtBattlePassVipPack(c.vipRow);
    Mission mission;
    mission.Index = c.index;
    mission.Type = c.type;
    mission.Point = c.point;
    mission.IsUnlock = c.unlocked;
    mission.IsDone = c.done;
    const Tab_BattlePassMission::Look look = Tab_BattlePassMission::LookOf(mission);
    EXPECT_EQ(look.claimed, c.claimed) << c.name;
    EXPECT_EQ(look.locked, c.locked) << c.name;
    EXPECT_EQ(look.collect, c.collect) << c.name;
    EXPECT_EQ(look.go, c.go) << c.name;
    EXPECT_EQ(look.change, c.change) << c.name;
    EXPECT_FLOAT_EQ(look.fill, c.fill) << c.name;
  }
}

TEST_F(MissionPassTest, TheLastLevelGivesTheShipOnce) {
  Pass::SetCurrentLevel(Pass::MaxLevel - 1);
  EXPECT_EQ(PassCompletion::Check(), PassCompletion::Step::None) << "level 66 is not the end";
  Pass::SetCurrentLevel(Pass::MaxLevel);
  // The ship must not be owned yet, or Check would answer with the trade instead.
  ASSERT_FALSE(Player_Saved_Datas::IsPlayerUnlocked(Pass::idShipReward));
  EXPECT_EQ(PassCompletion::Check(), PassCompletion::Step::ShipGiven);
  EXPECT_TRUE(Player_Saved_Datas::IsPlayerUnlocked(Pass::idShipReward));
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_IS_CLAIM_BONUS", 0), 1);
  // The player now owns the ship, but the stored 1 is tested before ownership, so no trade
  // follows.
  EXPECT_EQ(PassCompletion::Check(), PassCompletion::Step::None) << "given once per installation";
}

TEST_F(MissionPassTest, AnOwnerIsOfferedTheTradeUntilHeConfirmsIt) {
  Pass::SetCurrentLevel(Pass::MaxLevel);
  // Ownership is written straight to the store, so the completion state stays 0 and only the
  // owner's path is tested.
  PlayerPreferences::SetInt("PlayerUnlocked" + std::to_string(Pass::idShipReward), 1);
  // The balances are noted first and the payout is checked as a difference, so the test doesn't
  // depend on what the player starts with.
  const int gems = GameDatas::Gems(), coins = GameDatas::Coins();
  EXPECT_EQ(PassCompletion::Check(), PassCompletion::Step::TradeOffered);
  // Left by its exit: nothing stored, nothing paid, offered again at the next build.
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_IS_CLAIM_BONUS", 0), 0);
  // Offering the trade changes nothing, so asking again gives the same answer until ConfirmTrade
  // stores its state.
  EXPECT_EQ(PassCompletion::Check(), PassCompletion::Step::TradeOffered);
  EXPECT_TRUE(PassCompletion::ConfirmTrade());
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_IS_CLAIM_BONUS", 0), 2);
  EXPECT_EQ(GameDatas::Gems(), gems + 1000);
  EXPECT_EQ(GameDatas::Coins(), coins + 100000);
  EXPECT_FALSE(PassCompletion::ConfirmTrade()) << "a second confirm pays nothing";
  EXPECT_EQ(GameDatas::Gems(), gems + 1000);
  EXPECT_EQ(PassCompletion::Check(), PassCompletion::Step::None);
}

TEST_F(MissionPassTest, TheSweepTakesTheReachedLevelsFromPointsAndTheVipRowOnceBought) {
  GameDatas::SetVipPoints(0);
  // The points are set to exactly the threshold of index 2, so indexes 0, 1 and 2 count as reached
  // and 3 does not.
  Pass::SetCurrentBattlePassPoints(Pass::GetLevelUpPoints(2));  // levels 1 to 3 reached
  const PassTrack& track = MissionPassTrack();
  // The call names level 0, but the sweep goes on through each reached level: 4,000 + 6,000 +
  // 8,000 = 18,000 coins.
  PassCollect taken = CollectAll(track, 0, PassColumn::Free, 1, false);
  EXPECT_EQ(Pass::CurrentLevel(), 2) << "the level is recomputed from the points";
  EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Gcoins), 4000 + 6000 + 8000);
  EXPECT_FALSE(Pass::IsCollectedFree(3));
  EXPECT_FALSE(Pass::IsCollectedVip(0)) << "the VIP row is not bought";

  Pass::SetBoughtBattlePassVipPack(true);
  // Starting from level 1 still takes levels 0 and 2. The VIP row gives 54,000 coins here, three
  // times the 18,000 of the first sweep.
  taken = CollectAll(track, 1, PassColumn::Vip, 1, false);
  EXPECT_EQ(Shop_Pack::GetValueByIndex(taken.main, Shop_Pack::Gcoins), 3 * (4000 + 6000 + 8000));
  for (int level = 0; level < 3; ++level) EXPECT_TRUE(Pass::IsCollectedVip(level)) << level;
}

TEST_F(MissionPassTest, TheInformationStripShowsEachLevelsPointsAndHidesSpareCells) {
  std::vector<PointBattlePass*> cells;
  // One cell more than there are levels, 68 for 67, so the last one has nothing to show.
  for (int i = 0; i < Pass::MaxLevel + 1; ++i) {
    engine::GameObject& cell = engine::GameObject::Create("PointBattlePass");
    auto& point = cell.AddComponent<PointBattlePass>();
    point.textLevel = engine::GameObject::Create("Level", &cell.transform()).AddComponent<engine::TextLabel>();
    point.textKill = engine::GameObject::Create("Kill", &cell.transform()).AddComponent<engine::TextLabel>();
    cells.push_back(&point);
  }
  std::vector<int> points;
  for (int level = 0; level < Pass::MaxLevel; ++level) points.push_back(Pass::GetLevelUpPoints(level));
  PointBattlePass::FillStrip(cells, points);
  // Cells count from 0 and labels from 1, so cell 66 reads level 67. Points are written with a
  // comma between thousands.
  EXPECT_EQ(cells[0]->textLevel->text(), "1");
  EXPECT_EQ(cells[0]->textKill->text(), "100");
  EXPECT_EQ(cells[65]->textKill->text(), "19,500");
  EXPECT_EQ(cells[66]->textLevel->text(), "67");
  EXPECT_EQ(cells[66]->textKill->text(), "19,950");
  EXPECT_FALSE(cells[67]->gameObject().activeSelf()) << "a cell beyond the levels hides";
}

}  // namespace
