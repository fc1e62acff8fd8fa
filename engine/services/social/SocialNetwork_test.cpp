/*
 * Drives the network through a real queue and log in a temporary directory. Callbacks and state
 * changes arrive only at Drain, so each step posts, drains and then looks at the result. One test
 * walks from a failed initialization to a verified token, the other compares what is logged before
 * and after initialization.
 */
#include "engine/services/social/SocialNetwork.h"

#include <gtest/gtest.h>

#include "engine/core/TempDirectory.h"
#include "engine/services/signin/ProviderAssertion.h"
#include "engine/services/signin/ProviderKey.h"
#include "engine/services/signin/SignInUser.h"

namespace engine {
namespace {

TEST(SocialNetwork, AFailedInitializationCanBeRetriedAndThenTheLoginGivesAToken) {
  TempDirectory data;
  MainThreadQueue mainThread;
  AnalyticsLog log(data.path());
  StandInSettings settings;
  settings.Set("social", "initFailures", 1);
  SocialNetwork social(data.path(), settings, log, mainThread);
  int answered = 0;
  social.Initialize([&] { ++answered; });
  EXPECT_EQ(answered, 0);  // answered on the main thread's next drain
  mainThread.Drain();
  EXPECT_EQ(answered, 1);
  // The callback has run although the attempt failed: the one configured failure is used up here,
  // so the next attempt succeeds.
  EXPECT_FALSE(social.IsInitialized());
  social.Initialize([&] { ++answered; });
  mainThread.Drain();
  EXPECT_TRUE(social.IsInitialized());

  std::optional<LoginResult> login;
  social.LogInWithReadPermissions({"public_profile", "email"}, [&](const LoginResult& result) { login = result; });
  mainThread.Drain();
  // Testing login first keeps the dereference from running on an empty optional if the callback
  // never came.
  ASSERT_TRUE(login && !login->cancelled && login->error.empty());
  const auto& token = social.CurrentAccessToken();
  ASSERT_TRUE(token.has_value());
  EXPECT_EQ(token->permissions, (std::vector<std::string>{"public_profile", "email"}));
  // Equal ids alone would not show that the token text is usable, so it is verified with the data
  // folder's key and its subject compared.
  EXPECT_EQ(signin::VerifiedAssertion(signin::DataFolderProviderKey(data.path()), signin::Providers::SocialNetwork,
                                      token->tokenString, signin::UnixSecondsNow())
                .subject,
            token->userId);
}

TEST(SocialNetwork, AppEventsNeedTheSdkAndPurchasesAreRecordedAlways) {
  TempDirectory data;
  MainThreadQueue mainThread;
  AnalyticsLog log(data.path());
  SocialNetwork social(data.path(), StandInSettings(), log, mainThread);
  social.LogAppEvent("dropped", 1.0f, {});
  social.LogPurchase(0.99, "USD", {{"fb_content_id", std::string("zentrel.gems.reborn2")}});
  // An empty callback is allowed; Initialize tests it before the call.
  social.Initialize({});
  mainThread.Drain();
  social.ActivateApp();
  social.LogAppEvent("PURCHASED", 1.0f, {{"GEMS", std::string("Pack_2")}});
  log.Flush();
  const auto lines = log.records().ReadAll();
  // Four events were logged, but "dropped" came before initialization, which leaves the purchase,
  // the activation and "PURCHASED" in that order.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0]["name"], "purchase");
  EXPECT_EQ(lines[0]["currency"], "USD");
  EXPECT_EQ(lines[1]["name"], "activateApp");
  EXPECT_EQ(lines[2]["parameters"]["GEMS"], "Pack_2");
  EXPECT_EQ(lines[2]["valueToSum"], 1.0f);
  EXPECT_EQ(lines[2]["channel"], SocialNetwork::kChannel);
}

}  // namespace
}  // namespace engine
