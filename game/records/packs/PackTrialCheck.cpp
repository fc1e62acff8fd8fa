/*
 * Forwards a board's trial check to the installed placer, which is shared through the run state;
 * with an empty placer, Place does nothing.
 */
#include "game/records/packs/PackTrialCheck.h"

#include "game/foundation/debug/RunState.h"

namespace {

struct TrialCheckPlacer {
  PackTrialCheck::Placer placer;
};

}  // namespace

PackTrialCheck::Placer& PackTrialCheck::placer() { return foundation::RunState<TrialCheckPlacer>().placer; }

void PackTrialCheck::Place(engine::GameObject& board, int position, engine::Transform* giftButton) {
  if (const Placer& place = placer()) place(board, position, giftButton);
}
