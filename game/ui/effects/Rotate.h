#pragma once
// Spins its object about its own z axis (the screen axis); see SpinRotator.
//
//   ring.GetComponent<Rotate>()->SetSpeed(-1);                  // spin the other way
//   carrier.GetComponent<Rotate>()->SetToAngle(0, [&] { Open(); });
#include "game/ui/effects/SpinRotator.h"

class Rotate : public SpinRotator {
 public:
  Rotate() : SpinRotator(Axis::Z) {}
};
