#include "engine/services/games/GamesService.h"

#include <gtest/gtest.h>

#include "engine/core/TempDirectory.h"
#include "engine/services/signin/ProviderAssertion.h"
#include "engine/services/signin/ProviderKey.h"
#include "engine/services/signin/SignInUser.h"

namespace engine {
namespace {

TEST(GamesService, SignInIsAnsweredAtTheEndOfTheFrameAndGivesACodeTheSignInAccepts) {
  TempDirectory data;
  MainThreadQueue frameEnd;
  GamesService games(data.path(), StandInSettings(), frameEnd);
  std::vector<bool> answers;
  games.Authenticate([&](bool ok) { answers.push_back(ok); });  // before set-up: refused
  games.Initialize();
  games.Authenticate([&](bool ok) { answers.push_back(ok); });
  EXPECT_TRUE(answers.empty());  // not inside the call
  frameEnd.Drain();
  EXPECT_EQ(answers, (std::vector<bool>{false, true}));

  const GamesPlayer player = games.LocalPlayer();
  EXPECT_TRUE(player.authenticated);
  EXPECT_EQ(player.name, "Pilot");
  EXPECT_EQ(GamesService(data.path(), StandInSettings(), frameEnd).LocalPlayer().id,
            player.id);  // kept per data folder
  const auto code = games.ServerAuthCode();
  ASSERT_TRUE(code.has_value());
  EXPECT_EQ(signin::VerifiedSubject(signin::DataFolderProviderKey(data.path()), signin::Providers::GamesService, *code,
                                    signin::UnixSecondsNow()),
            player.id);
  EXPECT_NE(games.ServerAuthCode(), code);  // one-time codes
}

TEST(GamesService, RecordsOnlyWhatASignedInPlayerReports) {
  TempDirectory data;
  MainThreadQueue frameEnd;
  StandInSettings declining;
  declining.Set("gamesService", "declineSignIn", true);
  for (const bool decline : {true, false}) {
    GamesService games(data.path(), decline ? declining : StandInSettings(), frameEnd);
    games.Initialize();
    games.Authenticate({});
    frameEnd.Drain();
    std::vector<bool> answers;
    games.ReportScore("highscores", 1200, [&](bool ok) { answers.push_back(ok); });
    games.IncrementAchievement("first-boss", 2, [&](bool ok) { answers.push_back(ok); });
    games.RecordEvent("stage-started", 1);
    frameEnd.Drain();
    games.Flush();
    EXPECT_EQ(answers, (std::vector<bool>{!decline, !decline}));
  }
  const auto records = JsonLinesLog(data.path() / GamesService::kRecordFile).ReadAll();
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["leaderboard"], "highscores");
  EXPECT_EQ(records[0]["score"], 1200);
  EXPECT_EQ(records[2]["event"], "stage-started");
}

}  // namespace
}  // namespace engine
