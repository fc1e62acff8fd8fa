#pragma once
// Spins its object about its own y axis (a card flip); see SpinRotator.
#include "game/ui/effects/SpinRotator.h"

class Rotate1 : public SpinRotator {
 public:
  Rotate1() : SpinRotator(Axis::Y) {}
};
