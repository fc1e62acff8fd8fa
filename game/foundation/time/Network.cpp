/*
 * Asks the registered reachability service, or a temporary one without it, and counts every state
 * but NotReachable as access.
 */
#include "game/foundation/time/Network.h"

#include "engine/core/World.h"
#include "engine/services/http/NetworkReachability.h"

bool Network::InternetAccess() {
  const auto* registered = engine::World::Current().services().Find<engine::NetworkReachability>();
  const engine::Reachability reach = registered ? registered->Current() : engine::NetworkReachability{}.Current();
  return reach != engine::Reachability::NotReachable;
}
