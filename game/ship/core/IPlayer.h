#pragma once
// The ship at the end of a survived stage.
class IPlayer {
 public:
  virtual ~IPlayer() = default;
  virtual void SetVictory() = 0;      // the ship's victory behaviour
  virtual void SetMoveVictory() = 0;  // starts the victory fly-out
};
