/*
 * Sends one fixed text through the Debug wrapper at start.
 */
#include "game/devtools/probes/TestDebug.h"

#include "game/foundation/debug/Debug.h"

namespace Morvix::Utility {

void TestDebug::Start() { Debug::Log("ABCXYZ"); }

}  // namespace Morvix::Utility
