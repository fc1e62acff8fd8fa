// The map's mode buttons: which mode the unlock check opens, in its order and one per check,
// the buttons it shows, and a mode button that only tells when its mode comes until the stage
// target has passed the threshold.
#include "game/campaign/map_board/Map_ModeButtons.h"

#include <gtest/gtest.h>

#include <chrono>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/foundation/events/EventDispatcher.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/foundation/store/StoreFixture_test.h"
#include "game/hangar/ships/Board_Players.h"
#include "game/hangar/ships/Player_Get_Datas.h"
#include "game/hangar/trials/ShipTrial.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

using Mode = Map_ModeButtons::Mode;

class ModeButtonsTest : public foundation::testing::StoreTest {
 protected:
  ModeButtonsTest() {
    buttons = &engine::GameObject::Create("ModeButtons").AddComponent<Map_ModeButtons>();
    battlePass = &engine::GameObject::Create("Btn_BattlePass");
    battlePass->SetActive(false);
    buttons->btnOpenBattlePass = *battlePass;
  }
  Map_ModeButtons* buttons = nullptr;
  engine::GameObject* battlePass = nullptr;
};

TEST_F(ModeButtonsTest, TheCheckOpensTheDueModesInItsOrderOnePerCheck) {
  // A stored target past every threshold, as no campaign can reach yet.
  PlayerPreferences::SetInt("StageTarget", 5000);
  GameDatas::SetStarCount(19000);
  std::vector<Mode> opened;
  for (int check = 0; check < 8; ++check) {
    const std::optional<Mode> due = Map_ModeButtons::DueMode();
    if (!due) break;
    opened.push_back(*due);
    buttons->CheckPopupUnlock();
  }
  // The rankings wait while the stars are above 18999, the mission pass while the classic
  // pass's season still runs.
  EXPECT_EQ(opened, (std::vector<Mode>{Mode::FightBoss, Mode::Challenge, Mode::Survival, Mode::Obstacle, Mode::BattlePass}));
  EXPECT_EQ(PlayerPreferences::GetInt("OpenFightBoss", 0), 1);
  EXPECT_EQ(PlayerPreferences::GetInt("Unlock_Rankings", 0), 0);
  EXPECT_EQ(PlayerPreferences::GetInt("Unlock_BattlePass2", 0), 0);
  GameDatas::SetStarCount(100);
  EXPECT_EQ(Map_ModeButtons::DueMode(), Mode::Ranks);
}

TEST_F(ModeButtonsTest, ByProgressOnlyTheClassicPassOpensAndOnlyOnce) {
  Stage_Datas::SetStageTarget(9);
  EXPECT_EQ(Map_ModeButtons::DueMode(), std::nullopt) << "the target must pass 9";
  Stage_Datas::SetStageTarget(10);
  buttons->CheckPopupUnlock();
  EXPECT_EQ(PlayerPreferences::GetInt("Unlock_BattlePass", 0), 1);
  EXPECT_TRUE(battlePass->activeSelf()) << "no notice in the scene: the button shows at once";
  EXPECT_EQ(Map_ModeButtons::DueMode(), std::nullopt);
  Stage_Datas::SetStageTarget(49);
  EXPECT_EQ(Map_ModeButtons::DueMode(), std::nullopt);
}

TEST_F(ModeButtonsTest, AModeButtonOpensNothingBeforeItsThresholdEvenWithItsKeySet) {
  int opens = 0;
  Observer::EventDispatcher::Instance().RegisterListener(EventID::OpenBoard,
                                                         Observer::EventCallback(*buttons, [&opens](const std::any&) { ++opens; }));
  PlayerPreferences::SetInt("Unlock_Challenge", 1);
  Stage_Datas::SetStageTarget(49);
  buttons->OnPressedButtonChallange();
  buttons->OnPressedButtonFightBoss();
  EXPECT_EQ(opens, 0);
  buttons->OnPressedButtonChapters();
  EXPECT_EQ(opens, 1);
}

TEST_F(ModeButtonsTest, EveryShipTrialThatIsOverEndsInOneCheckAndTheLastIsTheOneNamed) {
  Stage_Datas::SetStageTarget(5);  // no mode due
  const std::vector<int>& ships = Player_Get_Datas::GetListAllIdPlayerActived();
  ASSERT_GE(ships.size(), 4u);
  for (const int id : {ships[2], ships[3]}) ShipTrial::SetTimeTrial(ShipTrial(id, 2, 10), 60);
  clock().Advance(std::chrono::seconds(30));
  buttons->CheckPopupUnlock();
  EXPECT_TRUE(ShipTrial::IsOnTrial(ships[2])) << "still running";
  clock().Advance(std::chrono::seconds(31));
  buttons->CheckPopupUnlock();
  EXPECT_FALSE(ShipTrial::IsOnTrial(ships[2]));
  EXPECT_FALSE(ShipTrial::IsOnTrial(ships[3]));
  EXPECT_EQ(Board_Players::IdLastTrial(), ships[3]);
}

}  // namespace
