/*
 * Drives the background upload from the end of a stage to its result, with the fixture set so that
 * a won stage counts. Each test then changes what it is about: a condition of the stage, the open
 * switch, the build version or the network. Results that need no routine are read straight after
 * the call, the others after frames have run.
 */
#include "game/rankings/preload/RankPreload.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "game/foundation/store/DataUser.h"
#include "game/foundation/store/PlayerPreferences.h"
#include "game/online/access/OnlineTestWorld_test.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/rankings/access/RankAccess.h"
#include "game/rankings/rules/Board_Ranks.h"
#include "game/rankings/rules/UtcMoment_test.h"
#include "game/stage/setup/GP_Setup.h"
#include "game/stage/state/GameMode.h"
#include "game/stage_content/tables/Stage_Datas.h"

namespace {

constexpr int kKills = 40, kEnemies = 40;

// A won normal stage 4 of a joined player, with an open ranking and a fixed network clock.
class RankPreloadTest : public ::testing::Test, public OnlineTestWorld {
 protected:
  RankPreloadTest() {
    ServiceManager::Create();
    // The run's two ships; the second, 10003, is looked for in the stored entry.
    engine::GameObject::Create("GP_Setup").AddComponent<GP_Setup>().SetIndexPlayers({10001, 10003});
    PlayerPreferences::SetInt("Unlock_Rankings", 1);
    // Joining is one of the conditions for points: without it RunPoints gives 0 and the upload
    // never starts.
    Board_Ranks::SetRequestAccess(1);
    GameMode::playMode() = PlayMode::Normal;
    Stage_Datas::StageCurrent() = 4;
    Stage_Datas::SetStageTarget(30);
    Put(Board_Ranks::IsOpenPath(), "1");
    Put("GameConfig", R"({"LastestVersionCode":0})");
    // A fixed day that answers at once, so the upload passes its clock step and the season in the
    // entry's path is known.
    RankPreload::Instance()->clock = [](auto answer) { answer(Utc(2026, 12, 18)); };
    engine.Frames(2);
  }
  // Runs frames until the result leaves Loading, so it suits uploads that take time as well as
  // those that end at once.
  RankResuft Preload(bool victory = true) {
    RankPreload::SetPreload(victory, kKills, kEnemies);
    RunUntil([] { return RankPreload::rankResuft() != RankResuft::Loading; });
    return RankPreload::rankResuft();
  }
};

TEST_F(RankPreloadTest, ARunThatDoesNotCountEndsAtExitAtOnceAndSendsNothing) {
  // Each case breaks one condition and leaves the others met, so an Exit can only come from that
  // one.
  const struct {
    const char* name;
    std::function<void()> arrange;
    bool victory;
  } cases[] = {
      {"lost", [] {}, false},
      {"boss fight", [] { GameMode::playMode() = PlayMode::FightBoss; }, true},
      {"branch stage", [] { Stage_Datas::IsBranch() = true; }, true},
      {"locked", [] { PlayerPreferences::SetInt("Unlock_Rankings", 0); }, true},
      {"not joined", [] { Board_Ranks::SetRequestAccess(0); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    RankPreload::SetPreload(c.victory, kKills, kEnemies);
    // Read without running a frame: the decision falls inside SetPreload itself.
    EXPECT_EQ(RankPreload::rankResuft(), RankResuft::Exit);
    // Puts every condition back, or the next case would end at Exit for the wrong reason.
    GameMode::playMode() = PlayMode::Normal;
    Stage_Datas::IsBranch() = false;
    PlayerPreferences::SetInt("Unlock_Rankings", 1);
    Board_Ranks::SetRequestAccess(1);
  }
  // Gives a wrongly started upload time to sign in; no user means none did.
  engine.Frames(5);
  EXPECT_FALSE(FirebaseAuthManager::Instance()->user.has_value());
}

TEST_F(RankPreloadTest, AWonStageIsSignedInAndItsPointsStored) {
  // Worked out by the method the upload uses, so this test checks that the points arrive, not how
  // they are counted.
  const int points = RankPreload::RunPoints(kKills, kEnemies);
  ASSERT_GT(points, 0);
  EXPECT_EQ(Preload(), RankResuft::Done);
  const std::string uid = DataUser::userID().value_or("");
  ASSERT_FALSE(uid.empty());
  const std::string entry =
      StoredText(*this, Board_Ranks::EntryPath("2026-12-15-:-2026-12-22", "SeedD", "room-000001", uid));
  const auto json = engine::database::Json::parse(entry);
  EXPECT_EQ(json["score"], points);
  EXPECT_EQ(json["shipUsed2"], 10003);
}

TEST_F(RankPreloadTest, AClosedRankingOrAnOlderBuildIsTriedThreeTimesThenLeftWithoutSigningIn) {
  for (const char* arrange : {"closed", "older build"}) {
    SCOPED_TRACE(arrange);
    if (std::string(arrange) == "closed") Put(Board_Ranks::IsOpenPath(), "0");
    else Put("GameConfig", R"({"LastestVersionCode":999})");
    RankPreload::SetPreload(true, kKills, kEnemies);
    // Three tries, each followed by its pause.
    engine.Frames(static_cast<int>(RankAccess::kRetrySeconds * 60) * 2 + 30);
    EXPECT_EQ(RankPreload::rankResuft(), RankResuft::Loading);
    RunUntil([] { return RankPreload::rankResuft() != RankResuft::Loading; });
    EXPECT_EQ(RankPreload::rankResuft(), RankResuft::Exit);
    // Checks that fail at the switch or the version must end before the sign-in.
    EXPECT_FALSE(FirebaseAuthManager::Instance()->user.has_value());
    // Opens the ranking again, so that in the second case only the build version holds the upload
    // back.
    Put(Board_Ranks::IsOpenPath(), "1");
  }
}

TEST_F(RankPreloadTest, WithoutNetworkTheUploadIsANetworkErrorAtOnce) {
  reachability->SetForced(engine::Reachability::NotReachable);
  RankPreload::SetPreload(true, kKills, kEnemies);
  // No frames are run, as the missing network is found before a routine starts.
  EXPECT_EQ(RankPreload::rankResuft(), RankResuft::NetworkError);
}

}  // namespace
