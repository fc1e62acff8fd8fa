#pragma once
// Stand-in boards for the boards whose owners come later (pause, revive, begin-play,
// results, home): an empty board that shows and hides its object and ignores the back key.
// RegisterShellBoards puts their templates under "Boards/" where no board is registered yet;
// a real board registered later under the same path takes the shell's place.
#include "game/ui/boards/Board.h"
#include "game/ui/boards/BoardID.h"

class Board_Shell : public Board {
 public:
  BoardID id = BoardID::None;

  explicit Board_Shell(BoardID id = BoardID::None) : id(id) {}

  void OpenBoard() override;
  void CloseBoard() override;
  void Escape() override {}
};

// "Boards/Board_Pause", "Boards/Board_Reborn", "Boards/Board_RebornIAP", "Boards/Board_Begin",
// "Boards/Board_Endgame" and "Boards/Board_Home", each an inactive object with its shell.
void RegisterShellBoards();
