#include "game/home/startup/StartupServices.h"

#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"
#include "game/online/signin/FirebaseAuthManager.h"
#include "game/online/signin/ServiceManager.h"
#include "game/records/analytics/GameAnalyser.h"
#include "game/records/social/FacebookManager.h"

namespace {

// The games-service wrapper and the sign-in manager, made early; neither signs anybody in.
void InitializeSignIn() {
  ServiceManager::Create();
  FirebaseAuthManager::Instance()->InitializeFirebase();
}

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

void StartupServices::FillStoreStart(std::function<void()> start) {
  foundation::RunState<StoreStart>().start = std::move(start);
}
