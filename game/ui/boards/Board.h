#pragma once
// Base of every menu screen. OpenBoard shows the board (activates its object), CloseBoard
// hides it, Escape reacts to the back key; only the board manager calls them.
#include "engine/core/Component.h"
#include "game/ui/boards/IBoard.h"

class Board : public engine::Component, public IBoard {
 public:
  void OpenBoard() override = 0;
  void CloseBoard() override = 0;
  void Escape() override = 0;
};
