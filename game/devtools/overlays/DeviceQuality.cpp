/*
 * Rates a screen against a hardware score and formats the result as one line.
 */
#include "game/devtools/overlays/DeviceQuality.h"

#include "game/devtools/overlays/FixedText.h"

namespace devtools {

DeviceQuality DeviceQuality::Rate(int width, int height, int hardwareScore) {
  // The cast makes the product a double, so large sizes cannot overflow int. 1920x1080 needs
  // 131.616.
  DeviceQuality q{width, height, (static_cast<double>(width) * height + 120000) * 0.00006, hardwareScore, 0};
  for (int threshold : {60, 120, 240, 320, 360}) {
    // With need 131.616 and has 20000, 60 and 120 pass (15793.92) but 240 does not (31587.84), so
    // the level is 2.
    if (!(q.need * threshold < q.has)) break;
    ++q.level;
  }
  return q;
}

std::string DeviceQuality::Line() const {
  return std::to_string(width) + "x" + std::to_string(height) + " need " + GeneralText(need) + " has " +
         std::to_string(has) + " = " + std::to_string(level) + " level";
}

}  // namespace devtools
