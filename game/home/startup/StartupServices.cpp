#include "game/home/startup/StartupServices.h"

#include "game/ads_analytics/analytics/GameAnalyser.h"
#include "game/ads_analytics/social/FacebookManager.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"

namespace {

// The sign-in manager (FirebaseAuthManager.InitializeFirebase) is made here once the backend's
// access is built; it signs nobody in by itself.
void InitializeSignIn() {}

struct StoreStart {
  std::function<void()> start;
};

}  // namespace

void StartupServices::Initialize() {
  Morvix::Utility::Debug::Log("Start-up services");
  FacebookManager::Initialize();
  InitializeSignIn();
  // The main-thread queue is the engine's: it drains every frame from the first one on.
  GameAnalyser::Initialize();
  if (const std::function<void()>& start = foundation::RunState<StoreStart>().start) start();
}

void StartupServices::FillStoreStart(std::function<void()> start) { foundation::RunState<StoreStart>().start = std::move(start); }
