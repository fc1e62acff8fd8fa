#pragma once
// The drop manager of a stage; here only the run's droid cap that the stage set-up writes.
class Items_Manager {
 public:
  // No droid pick-up is dropped once the droids already dropped exceed it.
  static int& maxDroidCount();
};
