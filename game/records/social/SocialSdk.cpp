/*
 * Looks up the platform's social client and stops game time while the SDK covers the game, keeping
 * the earlier scale in per-run state.
 */
#include "game/records/social/SocialSdk.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/RunState.h"

namespace social_sdk {
namespace {
struct Cover {
  std::optional<float> scaleBefore;  // set while the SDK covers the game
};
}  // namespace

engine::SocialNetwork* Client() {
  auto* platform = engine::World::Current().services().Find<engine::PlatformServices>();
  return platform ? &platform->social() : nullptr;
}

void OnHide(bool isGameShown) {
  std::optional<float>& before = foundation::RunState<Cover>().scaleBefore;
  engine::TimeState& time = engine::World::Current().time();
  if (!isGameShown) {
    // A second hide in a row must not save the 0 set by the first, or the game would stay frozen
    // afterwards.
    if (!before) before = time.timeScale();
    time.SetTimeScale(0);
  } else if (before) {
    time.SetTimeScale(*before);
    before.reset();
  }
}

}  // namespace social_sdk
