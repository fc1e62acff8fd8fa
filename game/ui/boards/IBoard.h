#pragma once
// What the board manager calls on a board: show it, hide it, pass it the back key.

class IBoard {
 public:
  virtual ~IBoard() = default;
  virtual void OpenBoard() = 0;
  virtual void CloseBoard() = 0;
  virtual void Escape() = 0;
};
