/*
 * Compares the two build numbers; an equal one is not outdated.
 */
#include "game/online/access/VersionGate.h"

namespace VersionGate {

bool IsOutdated(const GameConfig& config) { return !config.isEmpty && config.lastestVersionCode > config.versionCode; }

}  // namespace VersionGate
