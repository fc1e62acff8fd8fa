#pragma once
// Picks a rendering resolution from a hardware score, once per run, in the first scene that
// holds this component. The score multiplies a base from the shader level by factors for the
// processor count and the graphics memory; the level (0 to 5) scales the native screen size
// by GameDatas::percentGraphics.
#include "engine/core/Component.h"

class GraphicsAutoQualityLevel : public engine::Component {
 public:
  // Set once the level has been chosen in this run.
  static bool isSetQuality();

  static void AutoChooseQualityLevel();
  // Switches to the resolution of level `_lv`, full screen; the level itself is not stored.
  static void SetGraphicsLevel(int _lv);

  // The device's hardware score, and the level (0 to 5) it earns.
  static int HardwareScore();
  static int QualityLevel(int score);

  void Awake() override;
};
