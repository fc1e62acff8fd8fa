#pragma once
// The online modes (rankings, arena, matches) take part only with the newest published build:
// once the online configuration is applied, a build whose number is below its latest version
// stays out.
//
//   if (VersionGate::IsOutdated()) ShowRequiredUpdate();
#include "game/foundation/config/GameConfig.h"

namespace VersionGate {

// True when `config` is applied and names a later build than this one.
bool IsOutdated(const GameConfig& config = GameConfig::Current());

}  // namespace VersionGate
