/*
 * Drives the hunter panel without a screen: a fixture stores a season's progress and losses,
 * builds the panel and sets it up, and the tests then read the track, tap points and press play.
 * Rewards are judged by the stored balances before and after a tap, not by what the panel
 * displays. The season is stored before the setup, which draws the track from it, while the play
 * test changes the season afterwards and expects the next press to follow it.
 */
#include "game/pvp/hunter/PVPMode_Hunter.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/foundation/store/GameDatas.h"
#include "game/pvp/hunter/HunterPanelTemplate.h"
#include "game/pvp/lobby_state/Board_PVP.h"
#include "game/records/ships/Player_Saved_Datas.h"
#include "game/ship/drones/Drone_Saved_Datas.h"
#include "game/ui/buttons/WinPoint.h"
#include "game/ui/rewards/Box_Rewards.h"

namespace {

// Sums over four drone ids, so the check holds whichever of these drones receives the cards.
int DroneCards() {
  int cards = 0;
  for (int id = 20001; id <= 20004; ++id) cards += Drone_Saved_Datas::GetDroneCards(id);
  return cards;
}

// The same idea for 22 consecutive ship ids; the upper bound is exclusive.
int ShipCards() {
  int cards = 0;
  for (int id = Player_Saved_Datas::kFirstShip; id < Player_Saved_Datas::kFirstShip + 22; ++id)
    cards += Player_Saved_Datas::GetPlayerCards(id);
  return cards;
}

struct HunterRun {
  explicit HunterRun(int progress, int dies = 0) {
    Board_PVP::SetSeasonProgress(progress);
    Board_PVP::SetSeasonDies(dies);
    hunter = &AddHunterPanel(engine::GameObject::Create("Board_PVP"));
    hunter->gameObject().SetActive(true);
    hunter->SetupHunters();
    engine.Frames(1);
  }
  WinPoint& Point(int index) { return *hunter->parentPoints->GetChild(index)->gameObject().GetComponent<WinPoint>(); }
  void Tap(int index) { Point(index).OnClick(); }

  // As a member it is constructed before the constructor's body runs, so the engine is up before
  // the first object is created.
  engine::testing::HeadlessEngine engine;
  PVPMode_Hunter* hunter = nullptr;
};

TEST(HunterTrack, OddPointsCarryTheirRewardsAndReachedPointsWakeWithTheLineAndChances) {
  HunterRun run(4, 2);
  for (int i = 0; i < Board_PVP::kHunterPoints; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(run.Point(i).boxRewards->gameObject().activeSelf(), i % 2 == 1);
    // Progress 4 reaches the indices 0 to 3, and only those get a tap handler.
    EXPECT_EQ(static_cast<bool>(run.Point(i).onClick), i < 4);
    EXPECT_EQ(run.Point(i).textNumber->text(), std::to_string(i + 1));
  }
  EXPECT_EQ(run.Point(1).boxRewards->number, 100);
  EXPECT_EQ(run.Point(9).boxRewards->number, 10);
  EXPECT_TRUE(run.Point(9).boxRewards->objCards->activeSelf());
  // Four reached points times kLinePerPoint: 4 * 1.5 = 6.0.
  EXPECT_FLOAT_EQ(run.hunter->lineProgress->size().x, 6.0f);
  EXPECT_TRUE(run.hunter->lineStart->activeSelf());
  EXPECT_FALSE(run.hunter->lineEnd->activeSelf());
  // Two losses light the markers 0 and 1, so index 2 is the first to stay dark.
  EXPECT_TRUE(run.hunter->chanceMarkers[1]->activeSelf());
  EXPECT_FALSE(run.hunter->chanceMarkers[2]->activeSelf());
}

TEST(HunterTrack, EachReachedOddPointPaysItsRewardOnce) {
  const struct {
    int point;
    std::function<int()> balance;
    int gain;
  } cases[] = {{1, GameDatas::PvPMedal, 100}, {3, GameDatas::Coins, 10000}, {5, DroneCards, 10},
               {7, GameDatas::Gems, 100},     {9, ShipCards, 10},           {11, GameDatas::KeyCount2, 10}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.point);
    HunterRun run(12);
    const int before = c.balance();
    run.Tap(c.point);
    EXPECT_EQ(c.balance(), before + c.gain);
    EXPECT_TRUE(Board_PVP::IsCollected(c.point));
    EXPECT_TRUE(run.Point(c.point).collectedObject->activeSelf());
    // Calls the handler directly, so the refusal to pay again must come from the handler itself
    // and not from a disabled button.
    run.hunter->OnClickHunterCollect(run.Point(c.point));
    EXPECT_EQ(c.balance(), before + c.gain);
  }
}

TEST(HunterTrack, EvenPointsAndPointsNotReachedPayNothing) {
  HunterRun run(3);
  const int medals = GameDatas::PvPMedal(), coins = GameDatas::Coins();
  // Points 0 and 2 are reached but even; point 5 is odd, but progress 3 stops at index 2.
  run.hunter->OnClickHunterCollect(run.Point(0));
  run.hunter->OnClickHunterCollect(run.Point(2));
  run.hunter->OnClickHunterCollect(run.Point(5));
  EXPECT_EQ(GameDatas::PvPMedal(), medals);
  EXPECT_EQ(GameDatas::Coins(), coins);
  for (int i : {0, 2, 5}) EXPECT_FALSE(Board_PVP::IsCollected(i)) << i;
}

TEST(HunterTrack, PlayShowsTheNoChancePopupBeforeTheCompletedOneAndStartsOnlyAnOpenLadder) {
  // Both reasons to refuse hold at once, a finished track and three losses, which is what makes
  // the order of the popups visible.
  HunterRun run(12, 3);
  // Set by hand because the fixture does not start the routine that refreshes it.
  run.hunter->isInTimeHunter = true;
  EXPECT_FALSE(run.hunter->CheckToPlay());
  EXPECT_TRUE(run.hunter->popupNoChance->activeSelf());
  EXPECT_FALSE(run.hunter->popupCompleted->activeSelf());
  Board_PVP::SetSeasonDies(0);
  EXPECT_FALSE(run.hunter->CheckToPlay());
  EXPECT_TRUE(run.hunter->popupCompleted->activeSelf());
  Board_PVP::SetSeasonProgress(5);
  EXPECT_TRUE(run.hunter->CheckToPlay());
  run.hunter->isInTimeHunter = false;
  EXPECT_FALSE(run.hunter->CheckToPlay());
}

}  // namespace
