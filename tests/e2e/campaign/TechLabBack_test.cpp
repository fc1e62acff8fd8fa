// The tech lab's Back leads to the board that opened it, headless, with touches on the boards'
// own buttons: the map's tech-lab button, then the overdrive panel's shortcut on the stage
// entry board (which opens the lab on the overdrive stat), the stage entry board's own tech-lab
// button, and the stronger-ship advice's confirm on a boss stage; a later advice's play anyway
// starts the stage instead. Screenshots campaign_lab_techlab, campaign_lab_stage,
// campaign_lab_advice and campaign_lab_advice_play_anyway.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "game/campaign/map_board/Board_MapsView.h"
#include "game/campaign/stage_board/AdviceNotice.h"
#include "game/campaign/stage_board/Panel_OverDrive.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/PlayerPreferences.h"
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
  // The first boss stage, the furthest reached, with coins to spare: Play there shows the
  // advice, the first ever unless `shownBefore`. Null when it did not show.
  AdviceNotice* AdviseOnTheFirstBossStage(bool shownBefore) {
    Launch([shownBefore] {
      Stage_Datas::SetStageTarget(kBossStage);
      if (shownBefore) PlayerPreferences::SetInt("FirstGetPower", 1);
    });
    Tap(Find("Board_Home", "Btn_Map"));
    auto& map = Shown<Board_MapsView>();
    Seconds(1);
    Tap(Find(map.stages[kBossStage]->transform(), "Tap"));
    EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
    Tap(Find("Board_Stage", "Btn_Play"));
    AdviceNotice* advice = AdviceNotice::Shared();
    return advice && advice->gameObject().activeSelf() ? advice : nullptr;
  }

  static constexpr int kBossStage = 4;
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
  AdviceNotice* advice = AdviseOnTheFirstBossStage(false);
  ASSERT_NE(advice, nullptr);
  EXPECT_FALSE(advice->btnThrowPower->activeSelf()) << "the first advice only offers the lab";
  Screenshot("advice");
  Tap(Find(advice->transform(), "Btn_Confirm"));
  Frames(40);
  Back();
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "the advice's confirm";
}

TEST_F(TechLab, ALaterAdvicesPlayAnywayStartsTheBossStage) {
  AdviceNotice* advice = AdviseOnTheFirstBossStage(true);
  ASSERT_NE(advice, nullptr);
  ASSERT_TRUE(advice->btnUpPower->activeSelf());
  ASSERT_TRUE(advice->btnThrowPower->activeSelf()) << "later advices also offer to play anyway";
  Screenshot("advice_play_anyway");
  Tap(Find(advice->transform(), "Btn_PlayAnyway"));
  EXPECT_TRUE(Stage_Datas::IsIgroneStrongest());
  Seconds(2);
  EXPECT_EQ(ScenesManager::Current(), ScenesManager::Scene::Game) << "the boss stage starts";
  EXPECT_EQ(Stage_Datas::StageCurrent(), kBossStage);
}

}  // namespace
}  // namespace campaign_e2e
