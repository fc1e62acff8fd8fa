/*
 * Passes an offer request to the installed opener, or answers it here when there is none.
 */
#include "game/records/packs/Premium_Pack.h"

#include "game/foundation/debug/Debug.h"
#include "game/foundation/debug/RunState.h"

namespace {

struct PremiumOfferStatics {
  Premium_Pack::Opener opener;
};

}  // namespace

Premium_Pack::Opener& Premium_Pack::opener() { return foundation::RunState<PremiumOfferStatics>().opener; }

void Premium_Pack::SetPopup(const Callback& callback, bool autoExit, const ExitCallback& onExit) {
  if (const Opener& open = opener()) {
    open(callback, autoExit, onExit);
    // The opener now owns both callbacks' calls; falling through would also report "not bought".
    return;
  }
  Morvix::Utility::Debug::Log("No premium offer in this scene: nothing bought");
  // The answer comes before the exit step, an order the tests check. Either callback may be empty.
  if (callback) callback(false);
  if (onExit) onExit(nullptr);
}
