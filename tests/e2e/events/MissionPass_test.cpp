// The mission battle pass, headless, from an input script on a fresh data folder: the home
// board's map button, the map's mission pass button (the pass is open; the first opening shows
// the top of the track and glides down to the current level), a tap on a reached level's free
// box, the missions tab, a claim that climbs two levels, the level-up notice closed by its
// Close, and Back to the map. Screenshots go into screenshots/.
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/foundation/store/GameDatas.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/records/battlepass/Board_BattlePassPro.h"
#include "game/ui/boards/BoardManager.h"
#include "tests/e2e/events/EventsRun_test.h"

namespace {

using e2e::At;
using e2e::Tap;
using Pass = Board_BattlePassPro;

// The home board's map button; the map's mission pass button (the sixth mode button down the
// right edge); on the board, once the view has glided down to the first levels: the second
// level's free box, the collected display's OK, the missions tab button, the first daily
// mission's claim, the level-up notice's Close (shown 2 s after it opens) and the footer's Back.
constexpr At kHomeMap{0, 3}, kMapPass2{4.1f, 0.85f}, kReachedFree{-1.6f, -4.1f}, kRewardsOk{0, -5},
    kMissionsTab{2.3f, 5.5f}, kFirstDailyClaim{3.5f, 3.67f}, kLevelUpClose{1.9f, -2.4f}, kBack{-2.6f, -7.8f};
constexpr int kMapTap = 320, kPassTap = 420, kTopShown = 500, kFreeTap = 1250, kOkTap = 1310, kTabTap = 1370,
              kClaimTap = 1450, kCloseTap = 1600, kBackTap = 1660, kEnd = 1720;

class MissionPass : public e2e::EventsRun {};

TEST_F(MissionPass, TheMapOpensItCollectsALevelAndAClaimLevelsUpThenBackReturnsToTheMap) {
  Start({{kMapTap, kHomeMap},
         {kPassTap, kMapPass2},
         {kFreeTap, kReachedFree},
         {kOkTap, kRewardsOk},
         {kTabTap, kMissionsTab},
         {kClaimTap, kFirstDailyClaim},
         {kCloseTap, kLevelUpClose},
         {kBackTap, kBack}});
  PlayerPreferences::SetInt("Unlock_BattlePass", 1);  // the classic pass was announced long ago
  PlayerPreferences::SetInt("Unlock_BattlePass2", 1);
  PlayerPreferences::SetInt("RESET_DATA_070220", 1);            // the one-time reset ran long ago
  PlayerPreferences::SetInt("BATTLEPASS_PRO_POINTS_NOW", 250);  // levels 1 and 2 reached
  engine->world().scenes().LoadScene(0);
  RunTo(kPassTap - 10);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps);

  RunTo(kTopShown);
  ASSERT_EQ(BoardManager::currentBoard(), BoardID::BoardBattlePass2) << "the map's mission pass button opens the pass";
  Screenshot("missionpass_top");

  RunTo(kFreeTap - 10);
  EXPECT_EQ(Pass::WeekCount(), 0) << "the first opening draws every mission";
  EXPECT_NE(Pass::GetMissionInfo(0).ID, -1);
  EXPECT_NE(Pass::GetMissionInfo(Pass::kPurchaseMission).ID, -1);
  Screenshot("missionpass");
  const int coins = GameDatas::Coins();

  RunTo(kOkTap - 10);
  EXPECT_TRUE(Pass::IsCollectedFree(0)) << "the sweep takes the first level too";
  EXPECT_TRUE(Pass::IsCollectedFree(1));
  EXPECT_FALSE(Pass::IsCollectedFree(2));
  EXPECT_EQ(GameDatas::Coins(), coins + 4000 + 6000);
  Screenshot("missionpass_collected");

  // The first daily mission reaches its target in a stage meanwhile.
  Pass::BattlePassMission first = Pass::GetMissionInfo(0);
  first.Point = Pass::GetValue(0, first.Type);
  Pass::SetMissionInfo(0, first);
  const int points = Pass::GetPoints(0, first.Type);
  RunTo(kClaimTap - 10);
  Screenshot("missionpass_missions");

  RunTo(kCloseTap - 10);
  EXPECT_EQ(PlayerPreferences::GetInt("BATTLEPASS_MISSION_DONE0", 0), 1);
  EXPECT_EQ(Pass::CurrentBattlePassPoints(), 250 + points);
  EXPECT_EQ(Pass::CurrentLevel(), Pass::GetLevelBattlePass(250 + points));
  EXPECT_GT(Pass::CurrentLevel(), 1) << "the claim climbs at least one level";
  Screenshot("missionpass_levelup");

  RunTo(kEnd);
  EXPECT_EQ(BoardManager::currentBoard(), BoardID::BoardMaps) << "Back returns to the map that opened the pass";
}

}  // namespace
