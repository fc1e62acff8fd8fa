// The ship's death: the 2-second revive decision, the revive limits of each mode, the
// revive itself, and pausing.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/ingame/Board_Reborn.h"
#include "game/stage/control/GP_Controller.h"
#include "game/stage/control/GP_UI.h"
#include "game/stage/datas/GP_Datas.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GP_States.h"
#include "game/stage/state/GameMode.h"
#include "game/stage/state/Vec3AndFloat.h"
#include "game/stage_boards/endgame/Board_Endgame.h"
#include "game/stage_boards/ingame/Board_Pause.h"
#include "game/stage_content/tables/Stage_Datas.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {
namespace {

using Astrapod::Gameplay::GP_Controller;

class StageRevive : public StageTest {
 protected:
  // Unlike the display tests, this leaves the start's slow motion on, which gives the check for
  // scale 1 after a death its meaning.
  void LoadAndStart(PlayMode mode = PlayMode::Normal) {
    PlayerPreferences::SetInt("TUTORIAL", 6);
    LoadStage(mode);
    StartPlay();
  }
  void Die() { Post(EventID::OnPlayerDie, &weapon().transform()); }
  bool RebornBoardOpen() { return BoardManager::currentBoard() == BoardID::BoardReborn; }
};

TEST_F(StageRevive, DeathPausesAtNormalSpeedAndOpensTheReviveBoardTwoSecondsLater) {
  LoadAndStart();
  Die();
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
  EXPECT_TRUE(GP_Datas::Instance().isLockChange);
  // The run carries 10001 and 10002. The active one died, so it is the single entry in the dead
  // list and 10002 is the one reported alive.
  EXPECT_EQ(Board_Reborn::ListIdDie(), std::vector<int>{10001});
  EXPECT_EQ(Board_Reborn::IdUsePlayers(), (std::vector<int>{10001, 10002}));
  EXPECT_EQ(Board_Reborn::IdIsAlive(), 10002);
  // 1.9 s is 114 frames and the further 0.2 s makes 126, on either side of the 120 frames of a
  // two-second wait.
  Seconds(1.9f);
  EXPECT_FALSE(RebornBoardOpen());
  Seconds(0.2f);
  EXPECT_TRUE(RebornBoardOpen());
  EXPECT_EQ(GP_Datas::countReborn(), 1);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  // A single board at the front of the single boards' band.
  engine::GameObject* board = world().Find("Board_Reborn");
  ASSERT_NE(board, nullptr);
  EXPECT_FLOAT_EQ(board->transform().localPosition().z, 0);
}

// One row holds the settings in force at the death and whether the board follows or defeat.
// revivesUsed is the count before this death, so 3 stands for a fourth death.
struct LimitCase {
  const char* name;
  PlayMode mode;
  bool missionZero;  // the challenge forbids revives
  int stageTarget;
  int vipPoints;
  int revivesUsed;
  bool boardOpens;
};

class StageReviveLimits : public StageRevive, public ::testing::WithParamInterface<LimitCase> {};

// After the two-second wait the board leaves the game Paused and adds one to the count, while
// defeat goes to Endgame and adds nothing. At stage target 5 without VIP points, 3 used opens the
// board and makes 4; 4 used ends the run and stays 4.
TEST_P(StageReviveLimits, DecideBetweenTheBoardAndDefeat) {
  const LimitCase& c = GetParam();
  GameMode::listChallangeMissionActived()[0] = c.missionZero;
  PlayerPreferences::SetInt("StageTarget", c.stageTarget);
  GameDatas::SetVipPoints(c.vipPoints);
  GameMode::indexTryPlayer() = 10003;
  LoadAndStart(c.mode);
  // Set after the start, so the death finds this value whatever the load did with the counter.
  GP_Datas::countReborn() = c.revivesUsed;
  Die();
  Seconds(2.1f);
  EXPECT_EQ(RebornBoardOpen(), c.boardOpens);
  EXPECT_EQ(GP_States::gameState(), c.boardOpens ? GameState::Paused : GameState::Endgame);
  EXPECT_EQ(GP_Datas::countReborn(), c.revivesUsed + (c.boardOpens ? 1 : 0));
}

// The rows sit on both sides of the limits: stage target 5 refuses a fifth revive at 0 points,
// while target 4 still allows one after 50. With 600 points a sixth is allowed, and with 100000 a
// seventh is refused. The row names become part of the test names, where GoogleTest takes no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    Modes, StageReviveLimits,
    ::testing::Values(LimitCase{"CampaignFifthDeathAtVip0", PlayMode::Normal, false, 5, 0, 4, false},
                      LimitCase{"CampaignFourthDeathAtVip0", PlayMode::Normal, false, 5, 0, 3, true},
                      LimitCase{"CampaignSixthDeathAtVip5", PlayMode::Normal, false, 5, 600, 5, true},
                      LimitCase{"CampaignSeventhDeathAtTopVip", PlayMode::Normal, false, 5, 100000, 6, false},
                      LimitCase{"EarlyStagesUnlimited", PlayMode::Normal, false, 4, 0, 50, true},
                      LimitCase{"TryOutUnlimited", PlayMode::TryPlayer, false, 10, 0, 50, true},
                      LimitCase{"ChallengeWithoutRevives", PlayMode::Challange, true, 0, 0, 0, false},
                      LimitCase{"ChallengeWithRevives", PlayMode::Challange, false, 0, 0, 0, true},
                      LimitCase{"Match", PlayMode::PVP, false, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StageRevive, ReviveWithTheSameShipResumesInSlowMotionAndWaitsForAPress) {
  LoadAndStart();
  Record(EventID::OnReborn);
  engine::GameObject* dead = &weapon().gameObject();
  Die();
  Seconds(2.1f);
  Post(EventID::OnPreReborn, 10001);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05f);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(PayloadOf(recorded[0], EventID::OnReborn), dead);  // not reloaded
  EXPECT_FALSE(GP_Datas::Instance().isLockChange);             // as before the death

  // The first press only gives control back; the next touch steers.
  auto& controller = *world().FindObjectOfType<GP_Controller>();
  EXPECT_TRUE(controller.isResumming);
  const engine::Vector3 before = ship().position();
  // The finger goes down and is not lifted. The first frame clears isResumming without taking hold
  // of the ship; holding begins within the 30 frames after it, under the same touch.
  Press({before.x + 1, before.y});
  Frames(1);
  EXPECT_FALSE(controller.isResumming);
  EXPECT_FALSE(controller.isHoldPlayer);
  Frames(30);
  EXPECT_TRUE(controller.isHoldPlayer);
}

TEST_F(StageRevive, ReviveWithAnotherShipReplacesTheDeadOneInItsPlace) {
  LoadAndStart();
  Record(EventID::OnReborn);
  Die();
  Seconds(2.1f);
  Post(EventID::OnPreReborn, 10003);
  Frames(1);
  // The new ship takes the dead one's index 0, both in this list and among the children of
  // Players, and 10002 keeps its place in the list.
  EXPECT_EQ(GP_Setup::Instance().indexPlayers(), (std::vector<int>{10003, 10002}));
  const engine::Transform& players = *ship().Find("Players");
  ASSERT_EQ(players.childCount(), 2);
  EXPECT_EQ(players.GetChild(0)->gameObject().GetComponent<TestWeapon>()->id, 10003);
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(PayloadOf(recorded[0], EventID::OnReborn), &players.GetChild(0)->gameObject());
}

TEST_F(StageRevive, DyingTwiceKeepsEachShipOnceWithTheLatestDeathLast) {
  LoadAndStart();
  Die();
  Seconds(2.1f);
  Post(EventID::OnPreReborn, 10001);
  Board_Reborn::ListIdDie().insert(Board_Reborn::ListIdDie().begin(), 10002);  // an earlier death of the other ship
  Die();
  // With 10001 dead twice, a plain append could list it twice; it must appear once, after 10002.
  EXPECT_EQ(Board_Reborn::ListIdDie(), (std::vector<int>{10002, 10001}));
}

TEST_F(StageRevive, ReviveItemsTakeEffectAndNeverTakeTheStoredCountBelowZero) {
  PlayerPreferences::SetInt("StageTarget", 10);  // no refill of empty item stocks
  LoadAndStart();
  Stage_Datas::SetItemCount(0, 0);  // the last one was chosen on the revive board
  Stage_Datas::SetItemCount(3, 2);
  Record(EventID::OnPlayerSupperUp);
  Record(EventID::OnPlayerUpdateLevel);
  Die();
  Seconds(2.1f);
  GP_Datas::listRebornUseItems()[0] = true;
  GP_Datas::listRebornUseItems()[3] = true;
  Post(EventID::OnPreReborn, 10001);
  Seconds(0.1f);
  EXPECT_EQ(weapon().levelUps, 3);
  // 30 real seconds at 0.05 are 1.5 game seconds, room for three power-ups 0.5 apart.
  Seconds(30);  // the super power-ups come 0.5 s of game time apart, at the revive's 0.05
  EXPECT_EQ(weapon().superPowerUps, 3);
  EXPECT_FALSE(GP_Datas::listRebornUseItems()[0]);
  EXPECT_FALSE(GP_Datas::listRebornUseItems()[3]);
  EXPECT_EQ(Stage_Datas::GetItemCount(0), 0);
  EXPECT_EQ(Stage_Datas::GetItemCount(3), 1);
  // Both recorded events share one list in order of arrival. PayloadOf throws if the third post is
  // not a level update, so the check below also requires the level posts to come ahead of the
  // super power-ups.
  ASSERT_GE(recorded.size(), 3u);
  EXPECT_EQ(PayloadOf(recorded[2], EventID::OnPlayerUpdateLevel), 3);  // the level after the third raise
}

TEST_F(StageRevive, TheFreeItemCostsNothingAtARevive) {
  PlayerPreferences::SetInt("StageTarget", 10);
  PlayerPreferences::SetInt("START_ITEM_FREE_INDEX", 3);
  LoadAndStart();
  Stage_Datas::SetItemCount(3, 2);
  Die();
  Seconds(2.1f);
  GP_Datas::listRebornUseItems()[3] = true;
  Post(EventID::OnPreReborn, 10001);
  // Item 3 is the free one here; in the test before, the same stock of 2 went down to 1.
  EXPECT_EQ(Stage_Datas::GetItemCount(3), 2);
}

TEST_F(StageRevive, AboveVipFourAReviveMakesBothDroneSkillsReady) {
  for (int vipPoints : {350, 600}) {  // VIP 4, then VIP 5
    GameDatas::SetVipPoints(vipPoints);
    LoadAndStart();
    // Puts the skill on a long reload, so that it is ready afterwards only if the revive made it
    // so: 350 points must leave it waiting, 600 must not.
    GP_Datas::SetDroneSkillTimeReload(0, 100);
    Die();
    Seconds(2.1f);
    Post(EventID::OnPreReborn, 10001);
    Frames(1);
    EXPECT_EQ(GP_Datas::IsDroneAbilityReady(0), GameDatas::PlayerVipLevel() > 4) << "VIP points " << vipPoints;
  }
}

TEST_F(StageRevive, ThePauseButtonStopsTimeOpensThePauseBoardAndResumeGivesControlBack) {
  LoadAndStart();
  Seconds(0.5f);
  // Calls the handler directly, without a touch. State and time scale must change within the call;
  // the board is looked for one frame later.
  world().FindObjectOfType<Astrapod::Gameplay::GP_UI>()->OnPressedButtonPauseGame();
  EXPECT_EQ(GP_States::gameState(), GameState::Paused);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
  EXPECT_FALSE(Board_Pause::freezeTime());
  Frames(1);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardPause);
  engine::GameObject* board = world().Find("Board_Pause");
  ASSERT_NE(board, nullptr);
  EXPECT_FLOAT_EQ(board->transform().localPosition().z, 0);

  Post(EventID::ResumeGameEvent);
  EXPECT_EQ(GP_States::gameState(), GameState::Playing);
  EXPECT_TRUE(world().FindObjectOfType<Astrapod::Gameplay::GP_Controller>()->isResumming);
}

}  // namespace
}  // namespace stage_e2e
