/*
 * Runs the special-mode grants on a headless engine and checks what reaches the wallet, the drone
 * cards and the saved levels. The fixture empties coins, gems and wing coins and seeds the random
 * source; a test then sets the saved state it needs, calls a grant and compares the balances and
 * the returned cells. Challenge runs come from a table of cases, boss fights are checked one by
 * one, and the last test goes through the results board itself. Drone cards and experience are
 * measured as gains, since the fixture doesn't reset them.
 */
#include "game/stage_boards/endgame/ModeRewards.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/ProgressHooks.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/ship/drones/Drone_Get_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"

namespace {

using Missions = std::array<bool, Board_Challange::NumberMissions>;

// Adds up the cards of all drones, because a card gift goes to a drone drawn at random and only
// the total can be foretold.
int AllDroneCards() {
  int cards = 0;
  for (int i = 0; i < Drone_Get_Datas::CountDrones; ++i)
    cards += Drone_Saved_Datas::GetDroneCards(Drone_Get_Datas::kFirstDrone + i);
  return cards;
}

class ModeRewardsTest : public ::testing::Test {
 protected:
  ModeRewardsTest() {
    GameDatas::SetCoins(0);
    GameDatas::SetGems(0);
    GameDatas::SetWingCoins(0);
    // A fixed seed makes the draws repeat from one run of the tests to the next.
    random.Seed(7);
  }

  // Declared first: members are built in this order, so the engine is up before the host object
  // and its component are created.
  engine::testing::HeadlessEngine headless;
  engine::GameObject& host = engine::GameObject::Create("Board_Endgame");
  engine::Component& board = host.AddComponent<engine::Component>();
  engine::Random random;
};

// One challenge run: the saved state before it, the switches and outcome passed in, then what is
// expected after it. The coin, gem and wing coin figures are whole balances, as the fixture starts
// them at zero, while droneCards is a gain.
struct ChallangeCase {
  const char* name;
  int level;
  Missions completedBefore, switchedOn;
  bool victory;
  // Selects today's extra bonus. The cases use 1 for gems, 14 for drone cards and 19 for wing
  // coins.
  int extraBonusIndex;
  int coins, gems, wingCoins, droneCards;
  int levelAfter;
  Missions completedAfter;
};

class ChallangeRewards : public ModeRewardsTest, public ::testing::WithParamInterface<ChallangeCase> {};

TEST_P(ChallangeRewards, PayTheWinTheNewMissionsAndTheExtraBonusOnce) {
  const ChallangeCase& c = GetParam();
  constexpr int challange = 2;
  Board_Challange::SetChallangeLevel(challange, c.level);
  Board_Challange::SetIndexExtraBonus(c.extraBonusIndex);
  for (int m = 0; m < Board_Challange::NumberMissions; ++m)
    Board_Challange::SetMissionCompleted(challange, m, c.completedBefore[static_cast<std::size_t>(m)] ? 1 : 0);
  const int cardsBefore = AllDroneCards();

  const std::vector<GrantedCell> gifts = ModeRewards::GrantChallange(board, challange, c.switchedOn, c.victory, random);

  EXPECT_EQ(GameDatas::Coins(), c.coins);
  EXPECT_EQ(GameDatas::Gems(), c.gems);
  EXPECT_EQ(GameDatas::WingCoins(), c.wingCoins);
  EXPECT_EQ(AllDroneCards() - cardsBefore, c.droneCards);
  EXPECT_EQ(Board_Challange::GetChallangeLevel(challange), c.levelAfter);
  for (int m = 0; m < Board_Challange::NumberMissions; ++m)
    EXPECT_EQ(Board_Challange::IsMissionCompleted(challange, m), c.completedAfter[static_cast<std::size_t>(m)])
        << "mission " << m;
  // The coin cells handed back must add up to what the wallet gained, or the board would show a
  // different amount from the one paid.
  int shownCoins = 0;
  for (const GrantedCell& gift : gifts)
    if (gift.index == Shop_Pack::Gcoins) shownCoins += gift.value;
  EXPECT_EQ(shownCoins, c.coins);
}

constexpr Missions kNone{};
constexpr Missions kAll{true, true, true, true, true};
constexpr Missions kFirstTwo{true, true, false, false, false};
constexpr Missions kFirstFour{true, true, true, true, false};
constexpr Missions kLast{false, false, false, false, true};

// Coins are the level's reward times one plus the number of new missions. At level 3 the reward is
// 1600, so one new mission makes 3200. In DroneCardBonus all five are switched on, but four were
// completed before, so only one adds its 1000.
INSTANTIATE_TEST_SUITE_P(
    Runs, ChallangeRewards,
    ::testing::Values(
        // Two new missions at level 0: the win's 1000 and 1000 for each.
        ChallangeCase{"TwoNewMissions", 0, kNone, kFirstTwo, true, 1, 3000, 0, 0, 0, 0, kFirstTwo},
        // The last open mission: 1000 + 1000, today's 33 gems and a level.
        ChallangeCase{"LastMissionPaysTheGemBonus", 0, kFirstFour, kLast, true, 1, 2000, 33, 0, 0, 1, kAll},
        ChallangeCase{"WingCoinBonusAtLevel3", 3, kFirstFour, kLast, true, 19, 3200, 0, 14, 0, 4, kAll},
        ChallangeCase{"DroneCardBonus", 0, kFirstFour, kAll, true, 14, 2000, 0, 0, 13, 1, kAll},
        // Level 5 and above: the coin reward stays at 2000.
        ChallangeCase{"CoinRewardCapped", 7, kNone, kNone, true, 1, 2000, 0, 0, 0, 7, kNone},
        // Everything switched on was already won: the win's coins only, no second level today.
        ChallangeCase{"NothingNew", 0, kAll, kAll, true, 1, 1000, 0, 0, 0, 0, kAll},
        // A defeat pays nothing and marks nothing.
        ChallangeCase{"Defeat", 0, kFirstFour, kLast, false, 1, 0, 0, 0, 0, 0, kFirstFour}),
    [](const auto& info) { return std::string(info.param.name); });

// Challenges count from 0, so 4 is the first index past the four. Even a win with all missions
// switched on returns no cells for it.
TEST_F(ModeRewardsTest, AChallangeOutsideTheFourPaysNothing) {
  EXPECT_TRUE(ModeRewards::GrantChallange(board, 4, kAll, true, random).empty());
  EXPECT_EQ(GameDatas::Coins(), 0);
}

TEST_F(ModeRewardsTest, AWonBossFightReportsTheQuestRaisesTheLevelAndPaysTheBundle) {
  int quest = -1, questValue = 0;
  // The value is summed, not overwritten, so a quest reported twice would give 2 and fail the
  // check below.
  ProgressHooks::Current().OnUpdateQuestValue = [&](int index, int value) {
    quest = index;
    questValue += value;
  };
  // Starting from 2 tells a rise of one step from a level that is merely set to 1.
  Board_FightBoss::SetFightBossLevel(1, 2);
  const int expBefore = Drone_Saved_Datas::GetDroneExp();
  const int cardsBefore = AllDroneCards();

  const std::vector<GrantedCell> gifts = ModeRewards::GrantBossFight(board, 1, random);

  EXPECT_EQ(quest, ModeRewards::kBossFightWonQuest);
  EXPECT_EQ(questValue, 1);
  EXPECT_EQ(Board_FightBoss::GetFightBossLevel(1), 3);
  // Boss 1's bundle: 20 gems, 6500 drone experience, 8 drone cards, 6 wing coins.
  EXPECT_EQ(GameDatas::Gems(), 20);
  EXPECT_EQ(Drone_Saved_Datas::GetDroneExp() - expBefore, 6500);
  EXPECT_EQ(AllDroneCards() - cardsBefore, 8);
  EXPECT_EQ(GameDatas::WingCoins(), 6);
  // An ASSERT, so the test stops here on a wrong count and the indexing below can't run past the
  // end. The eight cards come back as a single cell of value 8.
  ASSERT_EQ(gifts.size(), 4u);
  EXPECT_EQ(gifts[0].index, Shop_Pack::Gems);
  EXPECT_EQ(gifts[2].index, Shop_Pack::DroneCards);
  EXPECT_EQ(gifts[2].value, 8);
}

// The level rise doesn't depend on a bundle: both bosses return no cells and pay no gems, yet end
// at level 1.
TEST_F(ModeRewardsTest, ABossWithoutABundleStillRisesALevel) {
  for (const int boss : {12, 21}) {
    EXPECT_TRUE(ModeRewards::GrantBossFight(board, boss, random).empty()) << boss;
    EXPECT_EQ(Board_FightBoss::GetFightBossLevel(boss), 1) << boss;
  }
  EXPECT_EQ(GameDatas::Gems(), 0);
}

// Each board is opened twice, and the won one must still pay once: level 1 and 10 gems, not level
// 2 and 20. The lost round pays nothing, so the totals at the end come from the win alone.
TEST_F(ModeRewardsTest, TheResultsBoardGrantsABossFightOnlyWhenWonAndOnlyOnce) {
  GameMode::playMode() = PlayMode::FightBoss;
  GameMode::indexBoss() = 0;
  Board_Endgame::coinRewarded() = 0;
  Board_Endgame::listUseItems() = nullptr;
  for (const bool won : {false, true}) {
    Board_Endgame::victory() = won;
    auto& results = engine::GameObject::Create("Board_Endgame").AddComponent<Board_Endgame>();
    results.OpenBoard();
    results.OpenBoard();
    EXPECT_EQ(results.gifts().empty(), !won);
  }
  EXPECT_EQ(Board_FightBoss::GetFightBossLevel(0), 1);
  EXPECT_EQ(GameDatas::Gems(), 10);
}

}  // namespace
