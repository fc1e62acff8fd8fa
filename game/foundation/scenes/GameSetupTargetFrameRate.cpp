/*
 * Copies the rate to the application settings once, on waking, so the field must be set before
 * then.
 */
#include "game/foundation/scenes/GameSetupTargetFrameRate.h"

#include "engine/core/World.h"

void GameSetupTargetFrameRate::Awake() {
  engine::AppInfo& app = world().app();
  app.vSyncCount = 0;
  app.targetFrameRate = targetFrameRate;
}
