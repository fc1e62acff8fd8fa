/*
 * Wraps the platform's games service for signing in, reporting scores and showing the leaderboard.
 * No sign-in state is kept here: authenticated reads it from the platform's local player each
 * time, and the high score and the leaderboard depend on that answer. Init waits for the network
 * and then goes through Initialization to SignIn.
 */
#include "game/online/older_signin/GoogleServices.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/PersistentInstance.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/older_signin/OlderSignInSettings.h"

namespace {

engine::PlatformServices* Platform() { return engine::World::Current().services().Find<engine::PlatformServices>(); }

}  // namespace

GoogleServices* GoogleServices::googleServiver() { return PersistentInstance<GoogleServices>(); }

void GoogleServices::Awake() { ClaimPersistentInstance(*this); }

bool GoogleServices::IsPlayServicesAvailable() {
  engine::PlatformServices* platform = Platform();
  return platform && platform->os().ServicesAvailability() == 0;
}

engine::Routine GoogleServices::Init() {
  co_await engine::WaitUntil{[] { return FirebaseDatabaseManager::CanActive(); }};
  Initialization(nullptr);
}

// The answer may be empty, as it is from Init. Calling an empty std::function throws, so every
// call of onComplete is guarded by a test.
void GoogleServices::Initialization(Answer onComplete) {
  if (authenticated()) {
    if (onComplete) onComplete(true);
    return;
  }
  if (engine::PlatformServices* platform = Platform()) platform->games().Initialize();
  SignIn(std::move(onComplete));
}

bool GoogleServices::authenticated() const { return GetUser().authenticated; }

void GoogleServices::SignIn(Answer onComplete) {
  engine::PlatformServices* platform = Platform();
  if (!platform) {
    if (onComplete) onComplete(false);
    return;
  }
  // The callback owns the answer and does not touch the component, so it still works if the
  // component is destroyed first.
  platform->games().Authenticate([onComplete = std::move(onComplete)](bool success) {
    Morvix::Utility::Debug::Log(std::string("Sign in: ") + (success ? "success" : "failed"));
    if (onComplete) onComplete(success);
  });
}

engine::GamesPlayer GoogleServices::GetUser() const {
  engine::PlatformServices* platform = Platform();
  return platform ? platform->games().LocalPlayer() : engine::GamesPlayer{};
}

void GoogleServices::ReportScore(int score, const std::string& leaderboard) {
  engine::PlatformServices* platform = Platform();
  if (!platform) return;
  platform->games().ReportScore(leaderboard, static_cast<std::int64_t>(score), [](bool success) {
    Morvix::Utility::Debug::Log(success ? "Report successful!" : "Failed to Report!");
  });
}

void GoogleServices::ShowLeaderboard() {
  if (authenticated()) Platform()->games().ShowLeaderboard();
}

// A high score that comes in while signed out is dropped, not kept for later. ReportScore itself
// makes no such check.
void GoogleServices::ReportHighScores(int highScore) {
  if (authenticated()) ReportScore(highScore, OlderSignInSettings::Current().highScoresLeaderboardId);
}
