#pragma once
// An enemy started in a straight line.
class IMove {
 public:
  virtual ~IMove() = default;
  // Puts the enemy at (x, y) at its own depth, turns it to degrees + 90 and starts it along
  // (cos degrees, sin degrees); activates it.
  virtual void SetMoveLinearly(float x, float y, float z, float degrees) = 0;
};
