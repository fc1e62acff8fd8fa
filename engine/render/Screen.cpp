/*
 * Holds the arithmetic of the screen settings and forwards the Screen functions to the current
 * render world, which is looked up on every call, so nothing is cached here.
 */
#include "engine/render/Screen.h"

#include "engine/render/RenderWorld.h"

namespace engine {

ScreenSettings ScreenSettings::NotchedPhone(int width, int height, int topInset, int bottomInset) {
  ScreenSettings s;
  s.width = width;
  s.height = height;
  // Pixels count upwards, so the bottom inset is the area's y; the defaults give y 0 and height
  // 2340 - 100 = 2240.
  s.safeArea = {0, static_cast<float>(bottomInset), static_cast<float>(width),
                static_cast<float>(height - topInset - bottomInset)};
  return s;
}

void ScreenSettings::SetResolution(int newWidth, int newHeight, bool newFullScreen) {
  // A size of zero or less changes nothing, not even the full screen flag.
  if (newWidth <= 0 || newHeight <= 0) return;
  // The ratios need the old size, so they come before width and height are overwritten. Halving
  // 1080 x 2340 turns a safe height of 2240 into 1120.
  float sx = static_cast<float>(newWidth) / static_cast<float>(width);
  float sy = static_cast<float>(newHeight) / static_cast<float>(height);
  safeArea = {safeArea.x * sx, safeArea.y * sy, safeArea.width * sx, safeArea.height * sy};
  width = newWidth;
  height = newHeight;
  fullScreen = newFullScreen;
}

namespace Screen {
int width() { return RenderWorld::Current().screen().width; }
int height() { return RenderWorld::Current().screen().height; }
Rect safeArea() { return RenderWorld::Current().screen().safeArea; }
bool fullScreen() { return RenderWorld::Current().screen().fullScreen; }
void SetResolution(int width, int height, bool fullScreen) {
  RenderWorld::Current().screen().SetResolution(width, height, fullScreen);
}
}  // namespace Screen

}  // namespace engine
