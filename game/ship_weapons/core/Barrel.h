#pragma once
// A gun muzzle: an offset from its owner, in the owner's local units, and a firing angle in
// degrees added to the owner's own rotation.
#include "engine/core/Math.h"

struct Barrel {
  engine::Vector3 position;
  float angle = 0;

  Barrel(float x, float y, float z, float _angle) : position{x, y, z}, angle(_angle) {}
};
