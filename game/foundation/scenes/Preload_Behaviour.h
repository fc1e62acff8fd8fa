#pragma once
// A variant of the automatic resolution choice that keeps the level as the player's graphics
// setting. Nothing calls it.
#include "engine/core/Component.h"

class Preload_Behaviour : public engine::Component {
 public:
  // The same choice as GraphicsAutoQualityLevel, written to GameDatas::GraphicsLevel (which
  // stores it and switches the resolution).
  static void AutoChooseQualityLevel();
};
