#include "game/home/startup/StartupServices.h"

#include "game/foundation/debug/Debug.h"

namespace {

// Each owner fills its call site when it is built.
void InitializeSocialSdk() {}       // FacebookManager.Initialize (ads and analytics)
void InitializeSignIn() {}          // FirebaseAuthManager.InitializeFirebase (backend access)
void InitializeAnalytics() {}       // GameAnalyser.Initialize (ads and analytics)

}  // namespace

void StartupServices::Initialize() {
  Morvix::Utility::Debug::Log("Start-up services");
  InitializeSocialSdk();
  InitializeSignIn();
  // The main-thread queue is the engine's: it drains every frame from the first one on.
  InitializeAnalytics();
}
