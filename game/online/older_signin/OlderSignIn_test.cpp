// The older sign-in components: the first games-service wrapper (one instance, sign-in once
// the network is up, the high score to the leaderboard of the settings, only when signed in)
// and the sign-in test with the fixed account of the settings file, and nobody signed in
// without it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/services/signin/ProviderKey.h"
#include "game/online/older_signin/AuthController.h"
#include "game/online/older_signin/GoogleServices.h"
#include "game/online/older_signin/OlderSignInSettings.h"
#include "game/online/signin/SignInWorld_test.h"

namespace Providers = engine::signin::Providers;

namespace {

// Sign-in gets no added delay, so the tests only have to run frames.
constexpr const char* kStandIns = R"({"signin": {"latencySeconds": 0}})";

// The flush comes first so that reports the service still holds are in the file when it is read.
std::string Records(SignInWorld& run) {
  run.platform().games().Flush();
  std::ifstream in(run.data.path() / engine::GamesService::kRecordFile);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(GoogleServicesTest, OneInstanceSignsInOnceTheNetworkIsUpAndReportsTheHighScoreOnlyThen) {
  // Only the leaderboard id is given, since GoogleServices uses no other setting.
  SignInWorld run(kStandIns, false, {{OlderSignInSettings::kFileName, R"({"highScoresLeaderboardId": "board-high"})"}});
  auto& services = engine::GameObject::Create("GoogleServices").AddComponent<GoogleServices>();
  // The second component must give way: after a frame the live instance is still the first one.
  engine::GameObject::Create("Second").AddComponent<GoogleServices>();
  run.Frames(1);
  EXPECT_EQ(GoogleServices::googleServiver(), &services);
  EXPECT_TRUE(GoogleServices::IsPlayServicesAvailable());

  // Both calls come before any sign-in and must do nothing; the search for score 120 at the end
  // checks the first.
  services.ReportHighScores(120);
  services.ShowLeaderboard();
  // The network has to be down before Init starts, or the routine could sign in at once and the
  // waiting would go untested.
  run.Reachable(false);
  services.StartRoutine(services.Init());
  run.Frames(10);
  EXPECT_FALSE(services.authenticated()) << "it waits for the network";
  run.Reachable(true);
  run.RunUntil([&] { return services.authenticated(); });
  ASSERT_TRUE(services.authenticated());
  int answers = 0;
  // A success adds 1 and a failure 100, so a total of 1 proves a single answer that was true; 0
  // would mean none and 2 a repeated one.
  services.Initialization([&](bool signedIn) { answers += signedIn ? 1 : 100; });
  EXPECT_EQ(answers, 1) << "signed in already: answered at once";

  services.ReportHighScores(4500);
  services.ShowLeaderboard();
  run.Frames(2);
  const std::string records = Records(run);
  EXPECT_EQ(records.find(R"("score":120)"), std::string::npos) << "nothing is reported while signed out";
  EXPECT_NE(records.find(R"("leaderboard":"board-high")"), std::string::npos) << records;
  EXPECT_NE(records.find(R"("score":4500)"), std::string::npos) << records;
  EXPECT_NE(records.find("showLeaderboard"), std::string::npos) << records;
}

TEST(GoogleServicesTest, ThePlatformsServicesAreAvailableOnlyOnCodeZero) {
  // The 2 serves only as a code other than 0, the one value that counts as available.
  SignInWorld run(R"({"signin": {"latencySeconds": 0}, "os": {"servicesAvailability": 2}})");
  EXPECT_FALSE(GoogleServices::IsPlayServicesAvailable());
}

TEST(AuthControllerTest, TheFixedAccountOfTheSettingsIsSignedInAndNobodyWithoutIt) {
  const struct {
    const char* what;
    const char* settings;
    bool signedIn;
  } cases[] = {
      {"both set", R"({"identityToken": "aGVhZA.cGF5bG9hZA.c2ln", "serverAuthCode": "@CODE@"})", true},
      {"no settings file", nullptr, false},
      {"no code", R"({"identityToken": "aGVhZA.cGF5bG9hZA.c2ln"})", false},
      {"a token not in three parts", R"({"identityToken": "aGVhZA.c2ln", "serverAuthCode": "@CODE@"})", false},
      {"a code that proves nobody",
       R"({"identityToken": "aGVhZA.cGF5bG9hZA.c2ln", "serverAuthCode": "fixed-player/4f2a"})", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a world of its own because the settings are read once per run; in a shared
    // one, the first case's settings would serve all the others.
    SignInWorld run(kStandIns, false, {});
    if (c.settings) {
      // The fixed account's code is what the games service hands out for it: an assertion it signed.
      const auto code = engine::signin::StandInAssertion(run.data.path(), Providers::GamesService, "fixed-player");
      ASSERT_TRUE(code);
      std::string settings = c.settings;
      // The marker is 6 characters long and gives way to the real code. Texts without it stay as
      // they are, so one case keeps having no code and another keeps its useless one.
      if (const auto at = settings.find("@CODE@"); at != std::string::npos) settings.replace(at, 6, *code);
      // The file must be complete before the component can ask for its settings. The temporary
      // stream closes at the end of this statement, which writes everything out.
      std::ofstream(run.data.path() / OlderSignInSettings::kFileName) << settings;
    }
    engine::GameObject::Create("AuthController").AddComponent<AuthController>();
    // Without the fixed account, the games service's answer is where the test would sign in.
    run.RunUntil([&] {
      // A case that signs in waits for the backend user itself. The others have no such event, so
      // they wait until both the social login and the games service have answered.
      return c.signedIn ? run.platform().signIn().CurrentUser().has_value()
                        : run.platform().social().IsLoggedIn() && run.platform().games().LocalPlayer().authenticated;
    });
    // The extra frames give an unwanted sign-in time to show up; without them, a missing user
    // might only mean that it had not arrived yet.
    if (!c.signedIn) run.Frames(30);
    const auto user = run.platform().signIn().CurrentUser();
    ASSERT_EQ(user.has_value(), c.signedIn);
    if (user) {
      EXPECT_TRUE(user->HasProvider(Providers::GamesService));
    }
    EXPECT_TRUE(run.platform().social().IsLoggedIn()) << "the social login happens either way";
  }
}

TEST(AuthControllerTest, GameTimeStandsStillWhileTheSocialScreenCoversTheGame) {
  SignInWorld run(kStandIns);
  auto& controller = engine::GameObject::Create("AuthController").AddComponent<AuthController>();
  // The argument says whether the game is shown, so false stops time and true lets it run again.
  controller.OnHideUnity(false);
  EXPECT_EQ(run.world().time().timeScale(), 0.f);
  controller.OnHideUnity(true);
  EXPECT_EQ(run.world().time().timeScale(), 1.f);
}

}  // namespace
