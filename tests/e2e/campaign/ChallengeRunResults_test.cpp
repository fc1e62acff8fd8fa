// What a special mode's run brings home, headless on fresh data folders: the results scene
// after a won challenge run pays the win and the two new missions and marks them, with the
// gifts on the results board; and in the stage, the revive board's start items: a tap on an
// owned item chooses it for the revive, which uses it. Screenshots of both boards.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/records/challange/Board_Challange.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/campaign/CampaignRun_test.h"

namespace campaign_e2e {
namespace {

constexpr int kResultsScene = 3, kStageScene = 2;

TEST_F(Campaign, AWonChallangeRunPaysTheWinAndEachNewMissionOnTheResultsBoard) {
  Start({}, 10);
  GameDatas::SetCoins(1000);
  GameMode::playMode() = PlayMode::Challange;
  GameMode::indexChallange() = 1;
  GameMode::listChallangeMissionActived() = {true, true, false, false, false};
  Board_Endgame::victory() = true;
  Board_Endgame::coinRewarded() = 250;
  Board_Endgame::listUseItems() = nullptr;
  engine->world().scenes().LoadScene(kResultsScene);
  RunTo(60);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);
  EXPECT_EQ(GameDatas::Coins(), 1000 + 250 + 3 * 1000) << "the run's coins, the win and two new missions";
  EXPECT_TRUE(Board_Challange::IsMissionCompleted(1, 0));
  EXPECT_TRUE(Board_Challange::IsMissionCompleted(1, 1));
  EXPECT_FALSE(Board_Challange::IsMissionCompleted(1, 2));
  engine::GameObject* gift = engine->world().Find("Gift (0)");
  ASSERT_NE(gift, nullptr);
  EXPECT_TRUE(gift->activeSelf()) << "the coins' gift is shown";
  Screenshot("results_challange");
}

// The stage's begin-play board, the revive board's first item slot and its Continue.
constexpr At kBeginPlay{0, -3.8f}, kFirstItem{-2.85f, 1.9f}, kContinue{0, -1.6f};
constexpr int kPlayTap = 200, kDeath = 260, kItemTap = 430, kContinueTap = 480;

TEST_F(Campaign, TheReviveBoardsItemPanelChoosesAnOwnedItemForTheRevive) {
  Start({{kPlayTap, kBeginPlay}, {kItemTap, kFirstItem}, {kContinueTap, kContinue}}, 7);
  GameDatas::SetGems(100);  // the first paid revive costs 30
  Stage_Datas::SetItemCount(0, 3);
  GameMode::playMode() = PlayMode::Normal;
  engine->world().scenes().LoadScene(kStageScene);
  RunTo(kDeath);
  ASSERT_TRUE(GP_Datas::Instance().player);
  Observer::EventDispatcher::Instance().PostEvent(EventID::OnPlayerDie, GP_Datas::Instance().player.get());
  RunTo(kItemTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardReborn);
  ASSERT_NE(engine->world().Find("Panel_SelectItems"), nullptr) << "the revive board carries the start items";
  RunTo(kContinueTap - 10);
  EXPECT_TRUE(GP_Datas::listRebornUseItems()[0]) << "the tapped item goes with the revive";
  Screenshot("revive_items");
  RunTo(kContinueTap + 40);
  EXPECT_NE(BoardManager::currentBoard(), BoardID::BoardReborn);
  EXPECT_FALSE(GP_Datas::listRebornUseItems()[0]) << "the revive used it";
  EXPECT_EQ(Stage_Datas::GetItemCount(0), 2);
}

}  // namespace
}  // namespace campaign_e2e
