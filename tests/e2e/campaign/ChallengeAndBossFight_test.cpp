// The two special modes, headless from input scripts on fresh data folders: the challenge
// board's Play with the start notice's confirm pays 6 energy and starts a challenge run; the
// boss selection board's first open boss leads to the boss-fight board, whose Play pays 20
// energy and starts the fight. Screenshots of each board.
#include <gtest/gtest.h>

#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/campaign/CampaignRun_test.h"

namespace campaign_e2e {
namespace {

constexpr At kChallangePlay{0, -6.1f}, kNoticeConfirm{-1.9f, -1.8f}, kFirstBossTab{0, -5.2f}, kFightPlay{0, -4};
constexpr int kHome = 300, kFirstTap = 400, kSecondTap = 480, kEnd = 600, kEnergy = 30;

TEST_F(Campaign, ChallangePlayPaysSixEnergyAndStartsAChallangeRun) {
  Start({{kFirstTap, kChallangePlay}, {kSecondTap, kNoticeConfirm}}, 5);
  PlayerPreferences::SetInt("Energy", kEnergy);
  Launch();
  RunTo(kHome);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Open(BoardID::BoardChallange);
  RunTo(kFirstTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardChallange);
  Screenshot("challange");
  RunTo(kSecondTap - 10);
  EXPECT_EQ(GameDatas::Energy(), kEnergy) << "the start notice asks first";
  Screenshot("challange_notice");
  RunTo(kEnd);
  EXPECT_EQ(Loaded(2), 1) << "the confirm loads the stage scene";
  EXPECT_EQ(GameMode::playMode(), PlayMode::Challange);
  EXPECT_EQ(GameMode::indexChallange(), 1) << "the first page is challenge 1";
  EXPECT_EQ(GameDatas::Energy(), kEnergy - 6);
}

TEST_F(Campaign, BossFightPaysTwentyEnergyAndStartsTheFight) {
  Start({{kFirstTap, kFirstBossTab}, {kSecondTap, kFightPlay}}, 10);
  Stage_Datas::SetStarStageMaster(9, 0, 1);  // the first zone's boss stage won: boss 0 opens
  PlayerPreferences::SetInt("Energy", kEnergy);
  Launch();
  RunTo(kHome);
  Open(BoardID::BoardSelectBoss);
  RunTo(kFirstTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardSelectBoss);
  Screenshot("select_boss");
  RunTo(kSecondTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardFightBoss) << "an open boss's tab opens the boss-fight board";
  EXPECT_EQ(Board_FightBoss::indexBoss(), 0);
  EXPECT_EQ(GameMode::playMode(), PlayMode::FightBoss) << "shown, the board sets the fight up";
  Screenshot("fight_boss");
  RunTo(kEnd);
  EXPECT_EQ(Loaded(2), 1) << "Play loads the stage scene";
  EXPECT_EQ(GameMode::indexBoss(), 0);
  EXPECT_EQ(GameDatas::Energy(), kEnergy - 20);
}

}  // namespace
}  // namespace campaign_e2e
