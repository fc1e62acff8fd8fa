#include "game/ads_analytics/social/FacebookManager.h"

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"

namespace {
struct SocialState {
  bool starting = false;
};
}  // namespace

void FacebookManager::Initialize() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  if (!platform) return;
  engine::SocialNetwork& social = platform->social();
  bool& starting = foundation::RunState<SocialState>().starting;
  if (social.IsInitialized() || starting) {
    social.ActivateApp();
    return;
  }
  starting = true;
  // The answer comes on the main thread; a failed start leaves the client off until the next call.
  social.Initialize([&social] {
    foundation::RunState<SocialState>().starting = false;
    if (social.IsInitialized())
      social.ActivateApp();
    else
      Morvix::Utility::Debug::Log("Social network not started: going on without it");
  });
}
