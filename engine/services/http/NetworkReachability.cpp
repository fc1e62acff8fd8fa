#include "engine/services/http/NetworkReachability.h"

#include "engine/services/http/NetworkLinks.h"

namespace engine {

Reachability NetworkReachability::Current() const { return forced_ ? *forced_ : CheckDeviceReachability(); }

}  // namespace engine
