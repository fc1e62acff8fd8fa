/*
 * Keeps the tech lab's return board in the run state and posts the event that opens the lab.
 */
#include "game/records/techlab_hub/TechLabRequest.h"

#include "game/foundation/debug/RunState.h"
#include "game/foundation/events/EventDispatcherExtension.h"
#include "game/ui/boards/BoardEvent.h"

namespace {
struct TechLabStatics {
  BoardID backBoard = BoardID::BoardHome;
};
}  // namespace

BoardID& TechLabRequest::backBoard() { return foundation::RunState<TechLabStatics>().backBoard; }

void TechLabRequest::Open(const engine::Component& from, BoardID back) {
  // Stored before the post, so a listener that reacts at once already finds the new return board.
  backBoard() = back;
  EventDispatcherExtension::PostEvent(from, EventID::OpenBoard,
                                      BoardEvent(BoardID::BoardUpgrades, LoadBoardMode::Single));
}
