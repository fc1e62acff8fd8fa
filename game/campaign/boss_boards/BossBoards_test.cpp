// The boss boards: which bosses open and what their tabs and covers read, the power figures,
// the reward cells of a bundle (none for a boss without one), where the selection scrolls,
// and the boss-fight board's Play: paid once, free while the free-energy buff runs; the list
// that holds still under the special interest's end notice.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/render/TextLabel.h"
#include "game/campaign/boss_boards/Board_FightBossView.h"
#include "game/campaign/boss_boards/Board_SelectBossView.h"
#include "game/campaign/boss_boards/BossRewardCells.h"
#include "game/campaign/boss_boards/Tab_Boss.h"
#include "game/campaign/scene/CampaignTemplates.h"
#include "game/campaign/stage_entry/ClockedRun_test.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/records/fight_boss/Board_FightBoss.h"
#include "game/records/fight_boss/Board_SelectBoss.h"
#include "game/records/maps/Board_Maps.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "game/ui/templates/BoardParts.h"

namespace {

using engine::GameObject;

class BossBoardsTest : public foundation::testing::StoreTest {
 protected:
  // Empty loaders let LoadScene switch the current scene, which Started reads, without building
  // the real Home or Game.
  BossBoardsTest() {
    engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Home), "Home", [] {});
    engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Game), "Game", [] {});
  }

  // Cells under a row, each with its collected mark as last child.
  static GameObject& Row(int cells) {
    GameObject& row = GameObject::Create("Rewards");
    for (int cell = 0; cell < cells; ++cell) BoardParts::RewardCell(row, "Box_Rewards", {}, 0);
    return row;
  }
  // Asks for inactive cells too and filters on activeSelf itself, so the result rests on what Fill
  // switched on each cell.
  static std::vector<int> Shown(GameObject& row) {
    std::vector<int> numbers;
    for (Box_Rewards* cell : row.GetComponentsInChildren<Box_Rewards>(true))
      if (cell->gameObject().activeSelf()) numbers.push_back(cell->number);
    return numbers;
  }
  static bool Started() { return ScenesManager::Current() == ScenesManager::Scene::Game; }
};

TEST_F(BossBoardsTest, ABossOpensWithAStarOnItsBossStageAndItsTabCoverNamesTheNextOpening) {
  // A star on stage index 10 * b + 9 in mode 0 opens boss b: index 9 for boss 0, 19 for boss 1.
  Stage_Datas::SetStarStageMaster(9, 0, 1);
  EXPECT_TRUE(Board_SelectBoss::IsBossOpen(0));
  EXPECT_FALSE(Board_SelectBoss::IsBossOpen(1));
  Stage_Datas::SetStarStageMaster(19, 1, 3);
  EXPECT_FALSE(Board_SelectBoss::IsBossOpen(1)) << "only mode 0 counts";

  GameObject& list = GameObject::Create("Tabs");
  for (int position = 0; position < 2; ++position) {
    GameObject& object = GameObject::Create("Tab_Boss", &list.transform());
    object.AddComponent<Tab_Boss>().indexBoss = position;
    // The cover has to be the text's parent, because SetLock switches the parent of textCover. Tab
    // parts left null are skipped.
    GameObject& cover = GameObject::Create("Cover", &object.transform());
    object.GetComponent<Tab_Boss>()->textCover =
        GameObject::Create("Text", &cover.transform()).AddComponent<engine::TextLabel>();
    object.GetComponent<Tab_Boss>()->textBossName =
        GameObject::Create("Name", &object.transform()).AddComponent<engine::TextLabel>();
  }
  auto& board = GameObject::Create("Board_SelectBoss").AddComponent<Board_SelectBossView>();
  board.parentTabs = list;
  board.OpenBoard();
  const Tab_Boss& open = *list.transform().GetChild(0)->gameObject().GetComponent<Tab_Boss>();
  const Tab_Boss& locked = *list.transform().GetChild(1)->gameObject().GetComponent<Tab_Boss>();
  EXPECT_FALSE(open.textCover->transform().parent()->gameObject().activeSelf());
  EXPECT_TRUE(locked.textCover->transform().parent()->gameObject().activeSelf());
  // Position 1 gives 10 * 1 + 10 = 20, the one-based number of stage index 19. Only the number is
  // matched, so the test does not depend on the translated wording.
  EXPECT_NE(locked.textCover->text().find(" 20"), std::string::npos) << locked.textCover->text();
  EXPECT_EQ(locked.stageUnlock, 1) << "taken from the tab's position";
  EXPECT_EQ(locked.textBossName->text(), "??????");
  // The test stores no level for boss 0, so 0 + 1 reads LV1.
  EXPECT_NE(open.textBossName->text().find(" <size=6><color=yellow>LV1"), std::string::npos)
      << open.textBossName->text();
}

TEST_F(BossBoardsTest, PowerFiguresAreWholeNumbersAsTheTabsHaveAlwaysShownThem) {
  struct Case {
    int position;
    const char* text;
  };
  // Full digits are expected, with no separators, exponent or decimals: position 1 reads 1200000
  // and not 1.2e+06.
  for (const Case& c :
       {Case{0, "500000"}, Case{1, "1200000"}, Case{8, "2000000"}, Case{10, "3000000"}, Case{21, "85000000"}})
    EXPECT_EQ(Board_SelectBoss::PowerText(c.position), c.text) << c.position;
}

TEST_F(BossBoardsTest, CellsShowTheBundleInRewardOrderAndNoneForABossWithoutOne) {
  GameObject& row = Row(5);
  // Five cells against four rewards leave one hidden. The counts below are hidden cells as well,
  // so 5 means the whole row is off.
  EXPECT_EQ(BossRewardCells::Fill(row, 0), 1);
  EXPECT_EQ(Shown(row), (std::vector<int>{10, 5000, 6, 6})) << "gems, drone experience, drone cards, wing coins";
  // The row is reused, so the cells lit for boss 0 must be switched off again here.
  EXPECT_EQ(BossRewardCells::Fill(row, 12), 5);
  EXPECT_TRUE(Shown(row).empty());
  EXPECT_EQ(BossRewardCells::Fill(row, 21), 5) << "tabs past the 20 bundles show no cells";
}

TEST_F(BossBoardsTest, TheSelectionScrollsToTheLastChosenBossElseTheHighestOpenOne) {
  std::vector<engine::Ref<Tab_Boss>> tabs;
  // TargetBoss is static and reads only indexBoss from a tab, so bare tabs without a board are
  // enough.
  for (int boss = 0; boss < 4; ++boss) {
    auto& tab = GameObject::Create("Tab").AddComponent<Tab_Boss>();
    tab.indexBoss = boss;
    tabs.emplace_back(tab);
  }
  EXPECT_EQ(Board_SelectBossView::TargetBoss(tabs), 0) << "none open";
  Stage_Datas::SetStarStageMaster(9, 0, 1);
  // Bosses 0 and 2 are now open, 1 and 3 closed, so the backward walk has to skip 3 before it
  // stops at 2.
  Stage_Datas::SetStarStageMaster(29, 0, 2);
  EXPECT_EQ(Board_SelectBossView::TargetBoss(tabs), 2);
  // A stored choice wins over the open bosses, even though boss 1 itself is not open.
  Board_FightBoss::indexBoss() = 1;
  EXPECT_EQ(Board_SelectBossView::TargetBoss(tabs), 1);
}

TEST_F(BossBoardsTest, PlayPaysTwentyOnceAndNothingWhileTheFreeEnergyBuffRuns) {
  struct Case {
    const char* name;
    int energy;
    bool buff;
    int energyAfter;
    bool started;
  };
  // 19 is one short of the price; 45 - 20 = 25 shows a single payment where a double one would
  // leave 5; the buff starts a fight from 0 energy.
  for (const Case& c :
       {Case{"short", 19, false, 19, false}, Case{"paid", 45, false, 25, true}, Case{"buff", 0, true, 0, true}}) {
    // Mode and scene are put back for each case, otherwise values left by the case before could
    // satisfy the checks below.
    GameMode::playMode() = PlayMode::Normal;
    ScenesManager::LoadScene(ScenesManager::Scene::Home);
    GameDatas::SetEnergy(c.energy);
    // Both keys describe the buff: flag 1 with index 1 turns it on, 0 with -1 turns it off.
    PlayerPreferences::SetInt("ActivedSpecInrerest", c.buff ? 1 : 0);
    PlayerPreferences::SetInt("IndexSpecInrerest", c.buff ? 1 : -1);
    Board_FightBoss::indexBoss() = 3;
    // Held through a Ref because Play may load a scene that takes the board away; the Ref can then
    // be tested before the second press.
    engine::Ref<Board_FightBossView> board(&GameObject::Create("Board_FightBoss").AddComponent<Board_FightBossView>());
    board->OpenBoard();
    // Opening alone must set up the run, before Play is pressed.
    EXPECT_EQ(GameMode::playMode(), PlayMode::FightBoss) << c.name;
    EXPECT_EQ(GameMode::indexBoss(), 3) << c.name;
    board->OnPressedButtonPlay();
    // A second press while the board is still up (the Game scene, once loaded, takes it away).
    if (board) board->OnPressedButtonPlay();
    EXPECT_EQ(GameDatas::Energy(), c.energyAfter) << c.name;
    EXPECT_EQ(Started(), c.started) << c.name;
  }
}

}  // namespace

namespace {

TEST(SelectBossBoard, TheListHoldsStillWhileTheInterestsEndNoticeShows) {
  campaign::testing::ClockedRun run;
  RegisterCampaignTemplates();
  auto* board =
      engine::Instantiate(*engine::Resources::Load("Boards/Board_SelectBoss"))->GetComponent<Board_SelectBossView>();
  Board_Maps::SetIndexSpecInrerest(1);
  Board_Maps::ActiveSpecInrerest();
  board->OpenBoard();
  // Checked first, so that the later false is a change and not the starting state.
  ASSERT_TRUE(board->scrollView->EnableScrollView());
  // The clock is moved by hand past the interest's end, and the frames after it let the watch
  // react and show its notice.
  run.clock->Advance(std::chrono::seconds(901));
  run.Frames(70);
  Popup_InrerestExpired* notice = board->interestWatch->popup();
  ASSERT_TRUE(notice && notice->gameObject().activeSelf());
  EXPECT_FALSE(board->scrollView->EnableScrollView());
  // Closing the notice gives the list back, while the interest itself stays ended.
  notice->OnPressedButtonExit();
  run.Frames(2);
  EXPECT_TRUE(board->scrollView->EnableScrollView());
  EXPECT_FALSE(Board_Maps::IsActived(1));
}

}  // namespace
