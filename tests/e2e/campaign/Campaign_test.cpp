// The campaign, headless, from input scripts on fresh data folders: the road into a stage (the
// home board's map button, the map scrolled to the stage target, a tap on an earlier node, and
// Play on the stage entry board, which pays the stage's energy once and loads the stage scene),
// and the first zone gate claimed. Screenshots go into screenshots/ under the working folder.
#include <gtest/gtest.h>

#include <vector>

#include "game/campaign/map_board/Board_MapsView.h"
#include "game/campaign/scene/MapLayout.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/campaign/CampaignRun_test.h"

namespace campaign_e2e {
namespace {

constexpr At kHomeMap{0, 3}, kStagePlay{0, -3.8f}, kGateClaim{0, -3.1f};

// Node `index` on screen while the map is scrolled to node `centred`; gate `zone` likewise.
At NodeOnScreen(int index, int centred) {
  const std::vector<engine::Vector3> nodes = MapLayout::MainNodes();
  return {nodes[index].x, nodes[index].y - nodes[centred].y + Board_MapsView::kScrolledNodeY};
}
At GateOnScreen(int zone, int centred) {
  const std::vector<engine::Vector3> nodes = MapLayout::MainNodes();
  return {0, MapLayout::Gate(nodes, zone).y - nodes[centred].y + Board_MapsView::kScrolledNodeY};
}

constexpr int kMapTap = 320, kNextTap = 420, kPlayTap = 520, kDoublePlay = 530;

TEST_F(Campaign, HomeMapNodeAndPlayPayTheEnergyOnceAndLoadTheStage) {
  constexpr int kTarget = 4, kChosen = 3,
                kEnergy = 7;  // the chosen node a step below the centre, clear of the map's buttons
  Start({{kMapTap, kHomeMap},
         {kNextTap, NodeOnScreen(kChosen, kTarget)},
         {kPlayTap, kStagePlay},
         {kDoublePlay, kStagePlay}},
        kTarget);
  PlayerPreferences::SetInt("Energy", kEnergy);
  Launch();
  RunTo(kMapTap - 10);
  ASSERT_EQ(Loaded(1), 1) << "the start-up leads home";
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardHome);
  Screenshot("home");

  RunTo(kNextTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "the home board's map button opens the map";
  EXPECT_EQ(Stage_Datas::StageCurrent(), kTarget) << "shown first, the map centres the stage target";
  Screenshot("map");

  RunTo(kPlayTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardStage) << "a reached node opens the stage entry board";
  EXPECT_EQ(Stage_Datas::StageCurrent(), kChosen);
  EXPECT_FALSE(Stage_Datas::IsBranch());
  Screenshot("stage");

  RunTo(kDoublePlay + 40);
  EXPECT_EQ(Loaded(2), 1) << "Play loads the stage scene";
  EXPECT_EQ(GameMode::playMode(), PlayMode::Normal);
  EXPECT_EQ(GameDatas::Energy(), kEnergy - Stage_Datas::GetCostEnergyForPlay(kChosen, 0))
      << "paid once for two presses";
  EXPECT_EQ(GameDatas::Energy(), 2);
}

TEST_F(Campaign, TheFirstGateClaimedPaysItsBonusAndOpensTheNextZone) {
  constexpr int kTarget = 9;
  Start({{kMapTap, kHomeMap}, {kNextTap, GateOnScreen(0, kTarget)}, {kPlayTap, kGateClaim}}, kTarget);
  Stage_Datas::SetStarStageMaster(kTarget, 0, 3);
  GameDatas::SetStarCount(12);
  const int coins = GameDatas::Coins(), gems = GameDatas::Gems();
  Launch();
  RunTo(kPlayTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);
  Screenshot("gate");
  RunTo(kPlayTap + 30);
  EXPECT_EQ(GameDatas::Coins(), coins + 15000);
  EXPECT_EQ(GameDatas::Gems(), gems + 600);
  EXPECT_EQ(Stage_Datas::ZoneUnlocked(), 1);
  EXPECT_EQ(Stage_Datas::StageTarget(), 10);
  Screenshot("gate_open");
}

}  // namespace
}  // namespace campaign_e2e
