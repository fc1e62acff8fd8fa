#pragma once
// What the drop manager keeps for a whole run: its caps and the rare-drop chances. They
// outlive the stage scene between the waves of a boss fight; the stage set-up writes the
// droid cap before the drop manager exists.
//
//   DropStatics::Current().maxDroidCount = 3;
#include "game/foundation/debug/RunState.h"

struct DropStatics {
  int maxDroidCount = 2;  // droid drops stop once the droids already dropped exceed it
  bool hasDroneCardDrop = false;
  bool hasStarDrop = false;
  bool dropStar = false;
  int countItemOverdrive = 0;
  int countItemDroid = 0;
  int countItemDroneCard = 0;

  static DropStatics& Current() { return foundation::RunState<DropStatics>(); }
};
