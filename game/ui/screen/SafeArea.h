#pragma once
// The world y of the top and bottom edges of the screen's safe area (the part no notch or
// rounded corner covers), from the device's safe-area rectangle, the screen height and the
// main camera's orthographic size. Worked out on first read and kept for the run once both
// edges are non-zero (an edge exactly on the screen's middle line is worked out again on
// every read); a later change of the safe area is not picked up. The component itself does
// nothing.
//
//   float floorY = SafeArea::bot();  // -camera size on a screen without unsafe bands
#include "engine/core/Component.h"

class SafeArea : public engine::Component {
 public:
  static float top();
  static float bot();
};
