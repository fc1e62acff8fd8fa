#pragma once
// The device overlay: green lines at the top left, each 2 % of the screen height high, with the
// frame time and, unless `dispOnlyFPS`, the device figures and the quality estimate:
//   0 "16.7 ms (60 fps)"           3 "Cpus: 8 --- DPI: 96"
//   1 "Shad: 50"                   4 "Reso: 1080 x 1920 @ 60Hz --- W:1080H:1920"
//   2 "VRam: 4096 --- DRam: 8192"  5 "1080x1920 need 131.616 has 64000 = 5 level"
// Nothing shows while `display` is false.
#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/devtools/overlays/FrameTimeText.h"

namespace engine {
class TextLabel;
}

namespace Morvix {

class FPSDisplay : public engine::Component {
 public:
  static constexpr int kLines = 6;

  bool display = true;
  bool dispOnlyFPS = true;

  void Awake() override;
  void Update() override;
  // Reads the device figures; the choice of quality stays with the game's own set-up.
  void AutoChooseQualityLevel();

  // The texts of all six lines for the current device and screen.
  std::array<std::string, kLines> Lines() const;
  engine::TextLabel* label(int line) const { return labels_[static_cast<std::size_t>(line)].get(); }

 private:
  devtools::SmoothedFrameTime frameTime_;
  std::array<engine::Ref<engine::TextLabel>, kLines> labels_;
};

}  // namespace Morvix
