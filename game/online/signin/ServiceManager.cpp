/*
 * Keeps one wrapper per run around the games service and guards its calls with sign-in and network
 * checks. Create makes the object, Awake records it as the instance, and Start initializes the
 * client; until that is done, SignIn answers false. The static functions go through the recorded
 * instance or look the service up at each use. In a test build, GetUser and SignIn replace the
 * service's player and answer with their own.
 */
#include "game/online/signin/ServiceManager.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/online/access/FirebaseDatabaseManager.h"
#include "game/online/access/OnlinePaths.h"

namespace {

// Held in the run's state and not in a plain static, and read there by both Instance and Awake.
struct Wrapper {
  engine::Ref<ServiceManager> instance;
};

// Null when the platform services are not registered.
engine::GamesService* Games() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->games() : nullptr;
}

std::string DeviceId() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? platform->os().DeviceUniqueId() : std::string();
}

bool SignedIn() { return ServiceManager::IsSignInService(); }

}  // namespace

ServiceManager* ServiceManager::Instance() { return foundation::RunState<Wrapper>().instance.get(); }

ServiceManager& ServiceManager::Create() {
  // Makes repeated calls harmless: they return the wrapper that already lives.
  if (ServiceManager* live = Instance()) return *live;
  return engine::GameObject::Create("ServiceManager").AddComponent<ServiceManager>();
}

void ServiceManager::Awake() {
  engine::Ref<ServiceManager>& instance = foundation::RunState<Wrapper>().instance;
  // A reference to a destroyed wrapper tests as empty, so a later one can take its place. A
  // duplicate removes its whole game object, with any other component on it.
  if (instance && instance.get() != this) {
    engine::Destroy(gameObject());
    return;
  }
  instance = this;
  engine::DontDestroyOnLoad(gameObject());
}

void ServiceManager::Start() {
  // The client asks for a server auth code (the backend's credential) and an id token.
  if (engine::GamesService* games = Games()) games->Initialize();
}

void ServiceManager::SignInService(Answer onSuccess) {
  if (ServiceManager* wrapper = Instance()) return wrapper->SignIn(std::move(onSuccess));
  if (onSuccess) onSuccess(false);
}

bool ServiceManager::IsSignInService() { return Instance() && Instance()->IsSignIn(); }

engine::GamesPlayer ServiceManager::GetUser() {
  // Comes before the service lookup, so the substitute is there even when no games service is.
  if (OnlinePaths::IsTestBuild()) return {.authenticated = true, .id = DeviceId(), .name = "Test name"};
  engine::GamesService* games = Games();
  return games ? games->LocalPlayer() : engine::GamesPlayer{};
}

void ServiceManager::SignOut() {
  // In a test build GetUser still reports the substitute as authenticated afterwards.
  if (engine::GamesService* games = Games()) games->SignOut();
}

void ServiceManager::SignIn(Answer onSuccess) {
  // Wrapped once so that the paths below may call it even if the caller passed no callback.
  const auto answer = [onSuccess = std::move(onSuccess)](bool signedIn) {
    if (onSuccess) onSuccess(signedIn);
  };
  engine::GamesService* games = Games();
  // The refusals here and below answer inside the call, so a caller has to be ready for its
  // callback before SignIn returns.
  if (!FirebaseDatabaseManager::CanActive()) return answer(false);
  if (!games || !games->IsInitialized()) {
    Morvix::Utility::Debug::Log("Not Init");
    return answer(false);
  }
  // The substitute of a test build is authenticated already; the stand-in answers at the
  // frame's end, on the main thread, as the real service's wrapper does.
  if (OnlinePaths::IsTestBuild()) {
    // The callback is passed as a parameter and not captured: a coroutine keeps its parameters in
    // its own frame, while the captures would die with this temporary lambda before the frame
    // ends.
    StartRoutine([](std::function<void(bool)> done) -> engine::Routine {
      co_await engine::WaitForEndOfFrame{};
      done(true);
    }(answer));
    return;
  }
  games->Authenticate(answer);
}

bool ServiceManager::isSignin() const { return GetUser().authenticated; }

// Differs from isSignin by the network: a player who is authenticated but offline gives true there
// and false here.
bool ServiceManager::IsSignIn() const { return isSignin() && FirebaseDatabaseManager::CanActive(); }

void ServiceManager::SetupAchivement() {
  engine::GamesService* games = Games();
  if (!games) return;
  games->LoadPlayerStats([](bool loaded, double days) {
    if (loaded) Morvix::Utility::Debug::Log("Days since last played: " + std::to_string(days));
  });
}

// Without a signed-in player the report is dropped and `done` is not called; the two other calls
// that take `done` behave alike.
void ServiceManager::ReportProgresschivement(const std::string& achievement, double progress, Answer done) {
  if (SignedIn()) Games()->ReportAchievementProgress(achievement, progress, std::move(done));
}

void ServiceManager::IncrementingAchievement(const std::string& achievement, int steps, Answer done) {
  if (SignedIn()) Games()->IncrementAchievement(achievement, steps, std::move(done));
}

void ServiceManager::RecordingEvent(const std::string& event, std::uint32_t step) {
  if (SignedIn()) Games()->RecordEvent(event, step);
}

void ServiceManager::ReportScore(const std::string& leaderboard, int score, Answer done) {
  if (SignedIn()) Games()->ReportScore(leaderboard, score, std::move(done));
}

void ServiceManager::ShowAchievementUI() {
  if (!Instance()) return;
  if (SignedIn()) return Games()->ShowAchievements();
  // The list is opened once the attempt has been answered, whichever way it went.
  SignInService([](bool) {
    if (engine::GamesService* games = Games()) games->ShowAchievements();
  });
}

void ServiceManager::ShowLeaderboardUI(const std::string& leaderboard) {
  if (!Instance()) return;
  if (SignedIn()) return Games()->ShowLeaderboard(leaderboard);
  // Captures a copy of the name, because the caller's string may be gone when the answer comes.
  SignInService([leaderboard](bool) {
    if (engine::GamesService* games = Games()) games->ShowLeaderboard(leaderboard);
  });
}
