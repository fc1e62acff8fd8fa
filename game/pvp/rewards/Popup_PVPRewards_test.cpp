/*
 * Checks the reward ladder as a plain table, then the popup built on it: which rows are greyed,
 * what a tap pays and that a row pays once. RewardsRun sets the player's rank, opens the popup and
 * reaches its rows by index. Payments are compared with the balances read before the taps, so the
 * starting amounts don't matter.
 */
#include "game/pvp/rewards/Popup_PVPRewards.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/localization/LanguageManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/pvp/rewards/PVP_TabReward.h"
#include "game/pvp/rewards/RewardsPopupTemplate.h"
#include "game/records/match/PVP_Manager.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

using language::LanguageManager;
using Row = Popup_PVPRewards::PVPReward;

// Both members are initialised before the constructor body runs, so the engine is up when the
// first popup is made.
struct RewardsRun {
  RewardsRun() { NewPopup(); }
  // A popup of its own on a new board, as a new home scene makes.
  void NewPopup() {
    popup = &AddRewardsPopup(engine::GameObject::Create("Board_PVP"));
    engine.Frames(1);
  }
  // The rank is stored before the popup is activated, because the first activation fills the rows
  // and decides their greying from it.
  void Open(int rank, int level) {
    PVP::PlayerPvPDatas datas;
    datas.pvpRank = rank;
    datas.pvpLevel = level;
    PVP_Manager::pvpDatas() = datas;
    popup->gameObject().SetActive(true);
    engine.Frames(1);
  }
  PVP_TabReward& Tab(int index) {
    return *popup->listRewards->GetChild(index)->gameObject().GetComponent<PVP_TabReward>();
  }
  // An exact float comparison works here since the popup sets either 0 or 1.
  bool Greyed(int index) { return Tab(index).iconCollect->material().GetFloat(engine::Material::kEffectAmount) == 1.f; }

  engine::testing::HeadlessEngine engine;
  Popup_PVPRewards* popup = nullptr;
};

TEST(PVPRewardsTable, TheLadderHasFortyThreeRowsWithTheirMedalsAndFirstLevelGems) {
  const auto& rows = Popup_PVPRewards::allRewards();
  ASSERT_EQ(rows.size(), 43u);
  const struct {
    int index;
    // Covers the first row of every rank, where ranks 1 to 9 have their gems, and some later rows
    // without. Rank 2 starts at index 5, after two rows of rank 0 and three of rank 1.
    Row row;
  } cases[] = {{0, {0, 1, 50, 0}},     {1, {0, 2, 50, 0}},      {2, {1, 0, 100, 20}},   {4, {1, 2, 100, 0}},
               {5, {2, 0, 150, 35}},   {8, {2, 3, 150, 0}},     {9, {3, 0, 200, 50}},   {12, {3, 3, 200, 0}},
               {13, {4, 0, 250, 80}},  {18, {5, 0, 300, 120}},  {23, {6, 0, 400, 200}}, {28, {7, 0, 600, 300}},
               {33, {8, 0, 800, 450}}, {38, {9, 0, 1000, 600}}, {42, {9, 4, 1000, 0}}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.index);
    const Row& row = rows[c.index];
    EXPECT_EQ(row.rank, c.row.rank);
    EXPECT_EQ(row.lvl, c.row.lvl);
    EXPECT_EQ(row.medal, c.row.medal);
    EXPECT_EQ(row.gem, c.row.gem);
  }
  // The total catches gems on rows that the samples above leave out.
  int gems = 0;
  for (const Row& row : rows) gems += row.gem;
  EXPECT_EQ(gems, 20 + 35 + 50 + 80 + 120 + 200 + 300 + 450 + 600);
}

TEST(PVPRewardsTable, ARowIsReachedFromItsRankAndLevelOnAndTitledWithTheLevelsNumeral) {
  engine::testing::HeadlessEngine engine;
  const Row row{3, 2, 200, 0};
  const struct {
    int rank, level;
    bool reached;
  } cases[] = {{3, 2, true}, {3, 1, false}, {4, 0, true}, {2, 4, false}, {9, 0, true}};
  for (const auto& c : cases)
    EXPECT_EQ(Popup_PVPRewards::IsReached(row, c.rank, c.level), c.reached) << c.rank << "/" << c.level;
  // Levels count from 0, so level 2 is titled III.
  EXPECT_EQ(Popup_PVPRewards::GetTextRank(4, 2), LanguageManager::GetText("txt_pvp_rank_4") + " III");
  // If the lookup gave back the key itself, the comparison above would still hold; this line rules
  // that out.
  EXPECT_NE(LanguageManager::GetText("txt_pvp_rank_4"), "txt_pvp_rank_4");
}

// Rank 0, level 0 lies below the first row, which asks for level 1. The taps go through although
// the icons are grey, so the refusal in OnClickCollect is what gets tested.
TEST(PVPRewardsPopup, ANewPlayerCanCollectNothingAndTheFirstLevelOfRankZeroPaysNothing) {
  RewardsRun run;
  run.Open(0, 0);
  const int medals = GameDatas::PvPMedal(), gems = GameDatas::Gems();
  for (int i : {0, 1, 2, 42}) {
    EXPECT_TRUE(run.Greyed(i)) << i;
    run.Tab(i).OnClick();
    EXPECT_FALSE(Popup_PVPRewards::IsCollected(i)) << i;
  }
  EXPECT_EQ(GameDatas::PvPMedal(), medals);
  EXPECT_EQ(GameDatas::Gems(), gems);
  // Row 1 pays no gems and hides its gem cell; row 2, the first level of rank 1, pays 20 and shows
  // it.
  EXPECT_FALSE(run.Tab(1).boxGem->gameObject().activeSelf());
  EXPECT_TRUE(run.Tab(2).boxGem->gameObject().activeSelf());
  EXPECT_EQ(run.Tab(2).textRank->text(), Popup_PVPRewards::GetTextRank(1, 0));
}

TEST(PVPRewardsPopup, ReachingRankTwoPaysEachLowerRowOnceAndTheCollectedMarkOutlivesThePopup) {
  RewardsRun run;
  run.Open(2, 0);
  // Rows 0 to 5 end with rank 2, level 0, just where the player stands; row 6 asks for level 1.
  for (int i = 0; i <= 5; ++i) EXPECT_FALSE(run.Greyed(i)) << i;
  EXPECT_TRUE(run.Greyed(6));
  const int medals = GameDatas::PvPMedal(), gems = GameDatas::Gems();
  run.Tab(5).OnClick();
  EXPECT_EQ(GameDatas::PvPMedal(), medals + 150);
  EXPECT_EQ(GameDatas::Gems(), gems + 35);
  EXPECT_EQ(PlayerPreferences::GetInt("PVP_Rewards_Collected5", 0), 1);
  EXPECT_FALSE(run.Tab(5).groupCollect->activeSelf());
  // Neither tap may pay: row 5 is already collected and row 6 not yet reached.
  run.Tab(5).OnClick();
  run.Tab(6).OnClick();
  EXPECT_EQ(GameDatas::PvPMedal(), medals + 150);
  EXPECT_EQ(GameDatas::Gems(), gems + 35);

  // A new popup (a new scene) shows the paid row greyed and pays it no more.
  run.popup->OnExit();
  // The new popup has not been filled yet, so opening it reads the saved marks afresh.
  run.NewPopup();
  run.Open(2, 0);
  EXPECT_TRUE(run.Greyed(5));
  EXPECT_FALSE(run.Greyed(4));
  // The new row's button has not been hidden by a tap, so it is the saved mark that stops this
  // payment.
  run.Tab(5).OnClick();
  EXPECT_EQ(GameDatas::PvPMedal(), medals + 150);
}

}  // namespace
