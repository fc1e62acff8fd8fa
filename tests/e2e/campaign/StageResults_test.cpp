// The results of a won campaign stage, headless on a fresh data folder: the premium trial shown
// over them takes one back key alone, and the next one continues home to the stage entry
// board of the stage just won, on its next difficulty mode.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/campaign/CampaignRun_test.h"

namespace campaign_e2e {
namespace {

constexpr int kResultsScene = static_cast<int>(ScenesManager::Scene::Endgame);
constexpr int kHomeScene = static_cast<int>(ScenesManager::Scene::Home);

TEST_F(Campaign, OneBackKeyClosesThePremiumTrialAloneAndTheNextContinuesToTheStagesNextMode) {
  Start({}, 3);  // the third stage (index 2) just won opened the fourth
  GameMode::playMode() = PlayMode::Normal;
  Stage_Datas::IsBranch() = false;
  Stage_Datas::StageCurrent() = 2;
  Stage_Datas::ModeCurrent() = 0;
  Board_Endgame::victory() = true;
  Board_Endgame::stageIndex() = 2;
  Board_Endgame::stageMode() = 0;
  Board_Endgame::killCount() = 45;
  Board_Endgame::countEnemies() = 45;  // three stars
  Board_Endgame::listUseItems() = nullptr;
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
