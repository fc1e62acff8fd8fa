#pragma once
// Fixes the frame rate when it is created: vertical sync off, and the window aims at
// `targetFrameRate` frames per second.
#include "engine/core/Component.h"

class GameSetupTargetFrameRate : public engine::Component {
 public:
  int targetFrameRate = 60;

  void Awake() override;
};
