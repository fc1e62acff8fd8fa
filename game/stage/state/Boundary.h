#pragma once
// A rectangle in world units that something may move inside.
class Boundary {
 public:
  float xMin = 0, xMax = 0, yMin = 0, yMax = 0;

  Boundary() = default;
  Boundary(float xMin, float xMax, float yMin, float yMax) : xMin(xMin), xMax(xMax), yMin(yMin), yMax(yMax) {}
};
