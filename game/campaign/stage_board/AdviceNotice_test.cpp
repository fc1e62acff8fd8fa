// The stronger-ship advice on the stage entry board, pressed through the advice notice's own
// buttons: its first and later layouts, play anyway, and the upgrade to the tech lab.
#include "game/campaign/stage_board/AdviceNotice.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/campaign/stage_board/Board_Stage.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/scenes/ScenesManager.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/home/notices/Popup_Notices.h"
#include "game/records/techlab_hub/TechLabRequest.h"
#include "game/stage/tutorials/GP_Tutorials.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardEvent.h"
#include "game/ui/buttons/ButtonEvents.h"

namespace {

// Energy each test starts with. The play-anyway test expects this minus one stage cost afterwards,
// so it must cover at least one run.
constexpr int kEnergy = 40;

// The first boss stage, the furthest reached, with coins to spend in the lab: the advice shows.
class AdviceTest : public foundation::testing::StoreTest {
 protected:
  AdviceTest() {
    // The Game scene gets an empty build function, so a started stage shows up in
    // ScenesManager::Current() without a real stage being built.
    engine::SceneManager::Define(static_cast<int>(ScenesManager::Scene::Game), "Game", [] {});
    // Step 6 is past the lessons that hold Play back or put the arrow on Back, so Play gets as far
    // as the advice.
    Astrapod::Gameplay::GP_Tutorials::SetIndexTutorial(6);
    AdviceNotice::Register();
    // Index 4 is the lowest that can bring the advice in mode 0: indexes up to 3 are refused
    // outright, and (4 + 1) % 5 is 0, a boss stage.
    Stage_Datas::StageCurrent() = 4;
    Stage_Datas::SetStageTarget(4);
    // With the target at 4 in mode 0 the rule wants more than 2.5 times the dearest upgrade price,
    // which this amount is meant to exceed by far.
    GameDatas::SetCoins(1000000);
    GameDatas::SetEnergy(kEnergy);
    board = &engine::GameObject::Create("Board_Stage").AddComponent<Board_Stage>();
    board->OpenBoard();
  }
  // Play, which shows the advice.
  AdviceNotice& Advise() {
    board->OnPressedButtonPlay();
    AdviceNotice* advice = AdviceNotice::Shared();
    EXPECT_NE(advice, nullptr);
    EXPECT_TRUE(advice->gameObject().activeSelf()) << "the advice before the boss stage";
    return *advice;
  }
  static void Press(const engine::Ref<engine::GameObject>& button) {
    button->GetComponent<ButtonEvents>()->eventClick.Invoke();
  }
  bool Started() const { return ScenesManager::Current() == ScenesManager::Scene::Game; }

  Board_Stage* board = nullptr;
};

TEST_F(AdviceTest, TheFirstAdviceOffersOnlyTheUpgradeCentredAndLaterOnesPlayAnywayBesideIt) {
  struct Showing {
    bool playAnyway;
    float upgradeX;  // as a factor of play anyway's x
  };
  // The rows run in order on one store: the first showing leaves FirstGetPower at 1, which is why
  // the second gets the two-button layout. Factor 0 puts the upgrade at x = 0, factor -1 mirrors
  // it to the other side of play anyway.
  for (const Showing showing : {Showing{false, 0.f}, Showing{true, -1.f}}) {
    board->noPopup = false;  // as a new visit to the board
    AdviceNotice& advice = Advise();
    EXPECT_TRUE(advice.btnUpPower->activeSelf());
    EXPECT_EQ(advice.btnThrowPower->activeSelf(), showing.playAnyway);
    const engine::Vector3 upgrade = advice.btnUpPower->transform().localPosition();
    const engine::Vector3 playAnyway = advice.btnThrowPower->transform().localPosition();
    // At x = 0 both factors would give 0, and the next check could not tell the layouts apart.
    EXPECT_NE(playAnyway.x, 0.f);
    EXPECT_EQ(upgrade.x, showing.upgradeX * playAnyway.x);
    EXPECT_EQ(upgrade.y, playAnyway.y) << "one row";
    EXPECT_EQ(PlayerPreferences::GetInt("FirstGetPower", 0), 1);
    advice.notice->OnPressedButtonExit();
    EXPECT_TRUE(board->noPopup) << "closing dismisses it for this visit";
  }
  // One count per showing. IsNotStrongest reads this number to choose its coin factor.
  EXPECT_EQ(PlayerPreferences::GetInt("CountOpen", 0), 2);
  EXPECT_FALSE(Started());
}

TEST_F(AdviceTest, PlayAnywayStoresTheChoiceAndStartsTheStageOnceWhileTheAdviceShows) {
  // Pretends an earlier advice was shown, so this one already carries the play-anyway button.
  PlayerPreferences::SetInt("FirstGetPower", 1);
  AdviceNotice& advice = Advise();
  ASSERT_TRUE(advice.btnThrowPower->activeSelf());
  EXPECT_FALSE(Stage_Datas::IsIgroneStrongest());
  Press(advice.btnThrowPower);
  // The second press finds isQuiting set and returns before paying again.
  Press(advice.btnThrowPower);
  EXPECT_TRUE(Stage_Datas::IsIgroneStrongest());
  EXPECT_TRUE(Started());
  EXPECT_EQ(GameDatas::Energy(), kEnergy - Stage_Datas::GetCostEnergyForPlay(4, 0)) << "paid once";
  EXPECT_TRUE(advice.gameObject().activeSelf());
}

TEST_F(AdviceTest, TheUpgradeOpensTheTechLabWhoseBackReturnsToTheBoard) {
  // Starts on a board other than the expected one, so the check below passes only if the event
  // arrived.
  BoardID opened = BoardID::BoardStage;
  const auto remember = [&opened](const BoardEvent& event) { opened = event.id; };
  Observer::EventDispatcher::Instance().RegisterListener(EventID::OpenBoard,
                                                         Observer::EventCallback<BoardEvent>(*board, remember));
  TechLabRequest::backBoard() = BoardID::BoardHome;
  AdviceNotice& advice = Advise();
  Press(advice.btnUpPower);
  EXPECT_EQ(opened, BoardID::BoardUpgrades);
  EXPECT_EQ(TechLabRequest::backBoard(), BoardID::BoardStage);
  EXPECT_EQ(PlayerPreferences::GetInt("First_ClickBtnUpdateFromBoardStage4", 0), 1)
      << "the first visit from an early stage";
  EXPECT_FALSE(advice.gameObject().activeSelf());
  EXPECT_TRUE(board->noPopup);
  EXPECT_FALSE(Started());
}

}  // namespace
