// The tech lab's Back leads to the board that opened it, headless, with touches on the boards'
// own buttons: the map's tech-lab button, then the overdrive panel's shortcut on the stage
// entry board (which opens the lab on the overdrive stat), the stage entry board's own tech-lab
// button, and the stronger-ship advice's confirm on a boss stage. Screenshots
// campaign_lab_techlab, campaign_lab_stage and campaign_lab_advice.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/campaign/map_board/Board_MapsView.h"
#include "game/campaign/stage_board/Panel_OverDrive.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/foundation/time/MyLibrary.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/common/TouchRun_test.h"

namespace campaign_e2e {
namespace {

using namespace std::chrono;

class TechLab : public e2e::TouchRun {
 protected:
  TechLab() : TouchRun("campaign_lab", 23, engine::WallTime(sys_days(2026y / 5 / 6) + 10h)) {}

  // The lab's own Back button.
  void Back() {
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardUpgrades);
    Tap(Find("Board_Upgrades", "Btn_Back"));
  }
};

TEST_F(TechLab, BackReturnsToTheMapOrTheStageEntryBoardThatOpenedIt) {
  constexpr int kTarget = 12;  // past 9 the map shows its shortcut buttons
  Launch([] {
    Stage_Datas::SetZoneUnlocked(1);
    Stage_Datas::SetStageTarget(kTarget);
    PlayerPreferences::SetInt("Unlock_BattlePass", 1);  // the pass opened on an earlier map
    PlayerPreferences::SetInt("FirstUnlockBattlePass", 1);
    MyLibrary::UpdateSystemTimeSaved("TIME_RESET_BATTLEPASS");
  });
  Tap(Find("Board_Home", "Btn_Map"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  auto& map = Shown<Board_MapsView>();
  Seconds(1);
  Tap(Find(map.modeButtons->parentFocusButtons->transform(), "Btn_Upgrade"));
  Screenshot("techlab");
  Back();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "the map's tech-lab button";

  Seconds(1);
  Tap(Find(map.stages[kTarget]->transform(), "Tap"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
  auto& overDrive = Shown<Panel_OverDrive>();
  ASSERT_TRUE(overDrive.parentUnlock->activeSelf()) << "no point in the overdrive stat yet";
  Tap(Find(overDrive.parentUnlock->transform(), "Btn_Upgrade"));
  EXPECT_EQ(PlayerPreferences::GetInt("TECH_STATBASIC_CURRENT", 2), 4);
  Back();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "the overdrive panel's shortcut";
}

TEST_F(TechLab, TheStageEntryBoardsOwnButtonOpensTheLabAndMarksTheFirstVisitOnce) {
  constexpr int kStage = 3;
  const std::string marker = "First_ClickBtnUpdateFromBoardStage" + std::to_string(kStage);
  Launch([] { Stage_Datas::SetStageTarget(kStage); });
  Tap(Find("Board_Home", "Btn_Map"));
  auto& map = Shown<Board_MapsView>();
  Seconds(1);
  Tap(Find(map.stages[kStage]->transform(), "Tap"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
  Screenshot("stage");
  for (int visit = 0; visit < 2; ++visit) {
    Tap(Find("Board_Stage", "Btn_TechLab"));
    EXPECT_EQ(PlayerPreferences::GetInt(marker, 0), 1) << "visit " << visit;
    Back();
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "visit " << visit;
  }
  EXPECT_EQ(PlayerPreferences::GetInt("First_OpenBoardStage" + std::to_string(kStage), 0), 1);
}

TEST_F(TechLab, TheStrongerShipAdvicesConfirmLeadsToTheLabWhoseBackReturnsToTheStageEntryBoard) {
  constexpr int kBossStage = 4;  // the first boss stage, the furthest reached, with coins to spare
  Launch([] { Stage_Datas::SetStageTarget(kBossStage); });
  Tap(Find("Board_Home", "Btn_Map"));
  auto& map = Shown<Board_MapsView>();
  Seconds(1);
  Tap(Find(map.stages[kBossStage]->transform(), "Tap"));
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
  Tap(Find("Board_Stage", "Btn_Play"));
  Popup_Notices* advice = Popup_Notices::Shared();
  ASSERT_NE(advice, nullptr);
  ASSERT_TRUE(advice->gameObject().activeSelf()) << "the advice before a boss stage";
  Screenshot("advice");
  Tap(Find(advice->transform(), "Btn_Confirm"));
  Frames(40);
  Back();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "the advice's confirm";
}

}  // namespace
}  // namespace campaign_e2e
