/*
 * Keeps the combo board's close callback in the run state and hands it out by reference, so
 * openers assign it directly.
 */
#include "game/records/packs/Board_MiniCombo.h"

#include "game/foundation/debug/RunState.h"

namespace {

struct MiniComboStatics {
  std::function<void()> onExit;
};

}  // namespace

std::function<void()>& Board_MiniCombo::onExit() { return foundation::RunState<MiniComboStatics>().onExit; }
