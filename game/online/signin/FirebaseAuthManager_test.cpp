#include "game/online/signin/FirebaseAuthManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "game/online/signin/ServiceManager.h"
#include "game/online/signin/SignInWorld_test.h"

namespace Providers = engine::signin::Providers;

namespace {

struct Answers {
  int count = 0;
  std::optional<bool> last;
  FirebaseAuthManager::Answer Take() {
    // The callback writes through `this`, so the Answers object has to outlive the request it was
    // given to.
    return [this](bool signedIn) {
      ++count;
      last = signedIn;
    };
  }
};

FirebaseAuthManager& Auth() { return *FirebaseAuthManager::Instance(); }

TEST(FirebaseAuthManager, GamesServiceSignInMakesALinkedUserAndFillsUserBeforeAnswering) {
  SignInWorld run;
  std::optional<engine::signin::SignInUser> seen;
  Auth().SignInWithGooglePlayGames([&](bool signedIn) {
    // Copies the user inside the callback; reading it after the wait would not show that it was
    // filled before the answer.
    if (signedIn) seen = Auth().user;
  });
  run.RunUntil([&] { return seen.has_value(); });
  ASSERT_TRUE(seen);
  EXPECT_TRUE(seen->HasProvider(Providers::GamesService));
  EXPECT_TRUE(FirebaseAuthManager::IsLinked(*seen));
  EXPECT_FALSE(Auth().signingIn);
}

TEST(FirebaseAuthManager, AnAnonymousUserKeepsItsUidWhenTheGamesServiceIsLinked) {
  SignInWorld run;
  Answers anonymous, linked;
  Auth().SignInAnonymously(anonymous.Take());
  run.RunUntil([&] { return anonymous.count == 1; });
  ASSERT_EQ(anonymous.last, true);
  // Kept as a copy, since linking replaces the contents of `user`.
  const std::string uid = Auth().user->uid;
  EXPECT_FALSE(FirebaseAuthManager::IsLinked(*Auth().user));

  Auth().SignInWithGooglePlayGames(linked.Take());
  run.RunUntil([&] { return linked.count == 1; });
  ASSERT_EQ(linked.last, true);
  EXPECT_EQ(Auth().user->uid, uid);
  EXPECT_TRUE(Auth().user->HasProvider(Providers::GamesService));
}

TEST(FirebaseAuthManager, ASignInAskedWhileOneRunsGetsThatOnesAnswer) {
  // The delay keeps the first request running while the second is made, so the second has to join
  // it.
  SignInWorld run(R"({"signin": {"latencySeconds": 0.05}})");
  Answers first, second;
  Auth().SignInWithGooglePlayGames(first.Take());
  Auth().SignInWithGooglePlayGames(second.Take());
  run.RunUntil([&] { return first.count == 1 && second.count == 1; });
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(first.last, true);
  EXPECT_EQ(second.last, true);
}

TEST(FirebaseAuthManager, RefusalsAnswerFalseOnceAndLeaveNobodySignedIn) {
  struct Case {
    const char* name;
    const char* settings;
  };
  const Case cases[] = {
      {"games service declines", R"({"signin": {"latencySeconds": 0}, "gamesService": {"declineSignIn": true}})"},
      {"sign-in service faults", R"({"signin": {"latencySeconds": 0, "fail": true}})"},
      {"sign-in service cancels", R"({"signin": {"latencySeconds": 0, "cancel": true}})"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new world per case, so no user or pending request carries over from the one before.
    SignInWorld run(c.settings);
    Answers answers;
    Auth().SignInWithGooglePlayGames(answers.Take());
    run.RunUntil([&] { return answers.count > 0; });
    // Leaves time for a wrong second answer to show up in the count.
    run.Frames(30);
    EXPECT_EQ(answers.count, 1);
    EXPECT_EQ(answers.last, false);
    EXPECT_FALSE(Auth().user);
    EXPECT_FALSE(Auth().signingIn);
  }
}

TEST(FirebaseAuthManager, ATestBuildSignsInAnonymouslyAndItsPlayerIsTheDevice) {
  // The games service is set to decline, so a true answer can only come from the anonymous path
  // that a test build takes.
  SignInWorld run(R"({"signin": {"latencySeconds": 0}, "gamesService": {"declineSignIn": true}})", true);
  Answers answers;
  Auth().SignInWithGooglePlayGames(answers.Take());
  run.RunUntil([&] { return answers.count == 1; });
  ASSERT_EQ(answers.last, true);
  EXPECT_TRUE(Auth().user->IsAnonymous());

  const engine::GamesPlayer player = ServiceManager::GetUser();
  EXPECT_EQ(player.name, "Test name");
  EXPECT_EQ(player.id, run.platform().os().DeviceUniqueId());
  EXPECT_TRUE(ServiceManager::IsSignInService());
}

TEST(ServiceManager, WithoutNetworkTheSignInAnswersFalseInsideTheCall) {
  SignInWorld run;
  // Set after construction, because SignInWorld makes the network reachable itself.
  run.Reachable(false);
  std::optional<bool> answer;
  ServiceManager::SignInService([&](bool signedIn) { answer = signedIn; });
  // No frame has run since the call. An empty optional is not equal to false, so this also proves
  // that the callback was called.
  EXPECT_EQ(answer, false);
  EXPECT_FALSE(ServiceManager::IsSignInService());
}

TEST(ServiceManager, ASecondWrapperDestroysItselfAndTheSignInAnswersAtTheFramesEnd) {
  SignInWorld run;
  ServiceManager* first = ServiceManager::Instance();
  // Made directly on another object, since Create would return the live wrapper and make no second
  // one.
  engine::GameObject::Create("Another").AddComponent<ServiceManager>();
  run.Frames(2);
  EXPECT_EQ(ServiceManager::Instance(), first);
  EXPECT_EQ(run.world().FindObjectsOfType<ServiceManager>().size(), 1u);

  std::optional<bool> answer;
  ServiceManager::SignInService([&](bool signedIn) { answer = signedIn; });
  // Tests that the optional is still empty, not that the answer was false.
  EXPECT_FALSE(answer) << "the service answers later, at a frame's end";
  run.Frames(1);
  EXPECT_EQ(answer, true);
  EXPECT_TRUE(ServiceManager::IsSignInService());
  EXPECT_FALSE(ServiceManager::GetUser().id.empty());
}

}  // namespace
