#pragma once
// Stacks the children: when `isRun` is set, child i (from 1) goes to the local position of
// child 0 raised by `disR` x i; then the switch clears itself.
#include "engine/core/Component.h"

class SetPosObj : public engine::Component {
 public:
  bool isRun = false;
  float disR = 0.8f;

  void Update() override;
};
