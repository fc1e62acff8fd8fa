/*
 * Answers at once with false, then gives onExit a null transform; either function may be empty.
 */
#include "game/packs/statics/Premium_Pack.h"

#include "game/foundation/debug/Debug.h"

void Premium_Pack::SetPopup(const std::function<void(bool)>& callback, bool /*autoExit*/,
                            const std::function<void(engine::Transform*)>& onExit) {
  Morvix::Utility::Debug::Log("The premium offer is not built yet: nothing bought");
  if (callback) callback(false);
  if (onExit) onExit(nullptr);
}
