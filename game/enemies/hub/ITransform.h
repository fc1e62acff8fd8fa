#pragma once
// Placing and turning an enemy; the placing operations also activate it.
class ITransform {
 public:
  virtual ~ITransform() = default;
  virtual void SetPosition(float x, float y, float z) = 0;
  // Turns the enemy's rotating part about z, unless its angle is fixed.
  virtual void SetAngle(float degrees) = 0;
  // Stops its movement, places it and turns the rotating part to degrees + 90.
  virtual void SetPositionAndAngle(float x, float y, float z, float degrees) = 0;
};
