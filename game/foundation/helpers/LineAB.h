#pragma once
// A straight line through two points, kept with its coefficients a·x + b·y + c = 0
// (a = A.y - B.y, b = B.x - A.x, c = -(a·A.x + b·A.y)). GetPosPlugin::Line builds one.
#include "engine/core/Math.h"

struct LineAB {
  engine::Vector2 pA;
  engine::Vector2 pB;
  float a = 0;
  float b = 0;
  float c = 0;
};
