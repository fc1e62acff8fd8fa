#pragma once
// The overlay's quality estimate for a screen: what the screen needs against what the device
// has (the hardware score), and the level (0 to 5) the device reaches.
#include <string>

namespace devtools {

struct DeviceQuality {
  int width = 0, height = 0;
  double need = 0;  // (width x height + 120000) x 0.00006
  int has = 0;      // the device's hardware score
  int level = 0;    // thresholds 60, 120, 240, 320, 360 in order while need x threshold < has

  static DeviceQuality Rate(int width, int height, int hardwareScore);
  // "{0}x{1} need {2} has {3} = {4} level"
  std::string Line() const;
};

}  // namespace devtools
