/*
 * Gives the listed cameras one common orthographic size, worked out from the screen's proportions.
 */
#include "game/foundation/scenes/CameraScaler.h"

#include <algorithm>

#include "engine/render/Screen.h"

void CameraScaler::ResizeCameras() {
  const float tallness = static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width());
  // An orthographic size is half the visible height, so 5.4 and 9.6 are half of 10.8 and 19.2. A
  // 1080 x 2400 screen gives 2.22 * 5.4 = 12; a 1080 x 1920 one gives 9.6.
  const float size = std::max(tallness * 5.4f, 9.6f);
  for (auto camera = orthographicCameras.rbegin(); camera != orthographicCameras.rend(); ++camera)
    if (*camera) (*camera)->SetOrthographicSize(size);
}
