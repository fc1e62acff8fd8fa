// The results of a won campaign stage, headless on a fresh data folder: the first win pays the
// star missions it reaches into the wallet and shows them, a replay pays only what it adds; the
// premium trial shown over them takes one back key alone, and the next one continues home to
// the stage entry board of the stage just won, on its next difficulty mode.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "game/ui/rewards/Box_Rewards.h"
#include "tests/e2e/campaign/CampaignRun_test.h"

namespace campaign_e2e {
namespace {

constexpr int kResultsScene = static_cast<int>(ScenesManager::Scene::Endgame);
constexpr int kHomeScene = static_cast<int>(ScenesManager::Scene::Home);

// A won campaign stage on mode 0, as the stage hands it off.
void HandOffStageWon(int stage, int kills, int enemies, int coinsPickedUp) {
  GameMode::playMode() = PlayMode::Normal;
  Stage_Datas::IsBranch() = false;
  Stage_Datas::StageCurrent() = stage;
  Stage_Datas::ModeCurrent() = 0;
  Board_Endgame::victory() = true;
  Board_Endgame::stageIndex() = stage;
  Board_Endgame::stageMode() = 0;
  Board_Endgame::killCount() = kills;
  Board_Endgame::countEnemies() = enemies;
  Board_Endgame::coinRewarded() = coinsPickedUp;
  Board_Endgame::listUseItems() = nullptr;
}

// The gift cells the results board shows.
int ShownGifts(engine::World& world) {
  const Board_Endgame* board = world.FindObjectOfType<Board_Endgame>();
  if (!board || !board->parentGifts) return -1;
  int shown = 0;
  for (Box_Rewards* cell : board->parentGifts->GetComponentsInChildren<Box_Rewards>(true))
    shown += cell->gameObject().activeInHierarchy();
  return shown;
}

TEST_F(Campaign, TheFirstWinPaysTheStarMissionsIntoTheWalletAndAReplayOnlyWhatItAdds) {
  Start({}, 1);
  struct Round {
    const char* name;
    int kills;
    int coinsAdded, gemsAdded, giftsShown, stars;
  } rounds[] = {
      // Of 15 enemies: 3 for the first star (350 coins), 6 for the second (600), 12 for the
      // third (10 gems); the 2957 coins picked up in flight come every time.
      {"a first win with one star", 3, 2957 + 350, 0, 1, 1},
      {"a better win pays the two stars it adds", 15, 2957 + 600, 10, 2, 3},
      {"the same result again pays no star", 15, 2957, 0, 0, 3},
  };
  for (const Round& round : rounds) {
    SCOPED_TRACE(round.name);
    const int coins = GameDatas::Coins(), gems = GameDatas::Gems();
    HandOffStageWon(0, round.kills, 15, 2957);
    engine->world().scenes().LoadScene(kResultsScene);
    RunTo(engine->framesRun() + 60);
    ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);
    EXPECT_EQ(GameDatas::Coins() - coins, round.coinsAdded);
    EXPECT_EQ(GameDatas::Gems() - gems, round.gemsAdded);
    EXPECT_EQ(ShownGifts(engine->world()), round.giftsShown) << "what the missions paid is shown";
    EXPECT_EQ(Stage_Datas::GetStarStageMaster(0, 0), round.stars);
    if (round.giftsShown == 2) Screenshot("results_mission_rewards");
  }
}

TEST_F(Campaign, OneBackKeyClosesThePremiumTrialAloneAndTheNextContinuesToTheStagesNextMode) {
  Start({}, 3);  // the third stage (index 2) just won opened the fourth
  HandOffStageWon(2, 45, 45, 0);  // three stars
  engine->world().scenes().LoadScene(kResultsScene);
  RunTo(60);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame);
  engine::GameObject* trial = engine->world().Find("Popup_PremiumDailyCollect(ENGLISH)");
  ASSERT_NE(trial, nullptr);
  ASSERT_TRUE(trial->activeInHierarchy()) << "a win offers the premium trial";

  e2e::PressBackKey(*engine);
  EXPECT_FALSE(trial->activeInHierarchy());
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardEndgame) << "the results stay";
  EXPECT_EQ(Loaded(kHomeScene), 0);

  e2e::PressBackKey(*engine);
  RunTo(engine->framesRun() + 300);
  ASSERT_EQ(Loaded(kHomeScene), 1);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardStage);
  EXPECT_EQ(Stage_Datas::StageCurrent(), 2) << "the stage just won";
  EXPECT_EQ(Stage_Datas::ModeCurrent(), 1) << "its mode won with three stars is done: the next one";
  Screenshot("results_continue");
}

}  // namespace
}  // namespace campaign_e2e
