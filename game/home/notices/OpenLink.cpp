/*
 * Hands the link to the operating system when the platform service is found, and otherwise logs
 * it.
 */
#include "game/home/notices/OpenLink.h"

#include "engine/core/World.h"
#include "engine/services/platform/PlatformServices.h"
#include "game/foundation/debug/Debug.h"

void OpenLink(const std::string& url) {
  if (auto* platform = engine::World::Current().services().Find<engine::PlatformServices>())
    platform->os().OpenUrl(url);
  else Morvix::Utility::Debug::Log("No link opener for " + url);
}
