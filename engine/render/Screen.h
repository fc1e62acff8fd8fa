#pragma once
// The screen the game draws to: its size in pixels and the safe area (the part that no notch
// or rounded corner covers), as settings. Pixels count from the bottom-left corner.
#include "engine/core/Math.h"

namespace engine {

struct ScreenSettings {
  int width = 1080;
  int height = 1920;
  Rect safeArea{0, 0, 1080, 1920};
  bool fullScreen = false;

  // A phone-like portrait screen, 1080 x 1920, safe everywhere (the default).
  static ScreenSettings Phone() { return {}; }
  // A taller phone with a notch: `topInset` pixels at the top and `bottomInset` at the
  // bottom are outside the safe area.
  static ScreenSettings NotchedPhone(int width = 1080, int height = 2340, int topInset = 100, int bottomInset = 0);
  // Changes the size; the safe area keeps its proportions.
  void SetResolution(int newWidth, int newHeight, bool newFullScreen);
};

// The current world's screen, for game code.
namespace Screen {
int width();
int height();
Rect safeArea();
bool fullScreen();
void SetResolution(int width, int height, bool fullScreen);
}  // namespace Screen

}  // namespace engine
