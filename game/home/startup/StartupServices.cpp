#include "game/home/startup/StartupServices.h"

#include "game/ads_analytics/analytics/GameAnalyser.h"
#include "game/ads_analytics/social/FacebookManager.h"
#include "game/foundation/debug/Debug.h"

namespace {

// The sign-in manager (FirebaseAuthManager.InitializeFirebase) is made here once the backend's
// access is built; it signs nobody in by itself.
void InitializeSignIn() {}

}  // namespace

void StartupServices::Initialize() {
  Morvix::Utility::Debug::Log("Start-up services");
  FacebookManager::Initialize();
  InitializeSignIn();
  // The main-thread queue is the engine's: it drains every frame from the first one on.
  GameAnalyser::Initialize();
}
