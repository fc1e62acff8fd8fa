#pragma once
// Payloads of the board events: the open request (also the focus notice) and the
// show/hide request.
#include "game/ui/boards/BoardID.h"

struct BoardEvent {
  BoardID id = BoardID::None;
  LoadBoardMode mode = LoadBoardMode::Single;

  BoardEvent(BoardID id, LoadBoardMode mode) : id(id), mode(mode) {}
};

struct BoardActiveEvent {
  BoardID id = BoardID::None;
  bool actived = false;

  BoardActiveEvent(BoardID id, bool actived) : id(id), actived(actived) {}
};
