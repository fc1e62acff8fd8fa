/*
 * Keeps one child label for each line of text and refreshes them every frame. Awake() makes the
 * labels; Update() feeds the frame time, gathers the texts through Lines() and then hides each
 * label or fills and places it. The line index ties the steps together: it picks the text, the
 * label and the height on screen.
 */
#include "game/devtools/overlays/Morvix_FPSDisplay.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextLabel.h"
#include "game/devtools/overlays/DeviceQuality.h"
#include "game/devtools/overlays/FixedText.h"
#include "game/devtools/overlays/ScreenText.h"
#include "game/foundation/scenes/GraphicsAutoQualityLevel.h"
#include "game/foundation/store/GameDatas.h"

namespace Morvix {

void FPSDisplay::Awake() {
  for (int line = 0; line < kLines; ++line)
    labels_[static_cast<std::size_t>(line)] =
        &devtools::MakeScreenLabel(transform(), ("Line " + std::to_string(line)).c_str(), engine::Color::green());
}

std::array<std::string, FPSDisplay::kLines> FPSDisplay::Lines() const {
  const engine::AppInfo& app = world().app();
  const int width = GameDatas::width(), height = GameDatas::height();
  // Index 0 has to stay the frame time, since Update() treats that line apart from the device
  // figures.
  return {frameTime_.Text(),
          "Shad: " + std::to_string(app.graphicsShaderLevel),
          "VRam: " + std::to_string(app.graphicsMemorySize) + " --- DRam: " + std::to_string(app.systemMemorySize),
          "Cpus: " + std::to_string(app.processorCount) + " --- DPI: " + devtools::GeneralText(app.screenDpi),
          "Reso: " + app.resolutionText() + " --- W:" + std::to_string(width) + "H:" + std::to_string(height),
          devtools::DeviceQuality::Rate(width, height, GraphicsAutoQualityLevel::HardwareScore()).Line()};
}

void FPSDisplay::Update() {
  // Adding comes before Lines(), so the text already counts this frame: a first frame of 0.02 s
  // shows "2.0 ms (500 fps)".
  frameTime_.Add(world().time().unscaledDeltaTime());
  const std::array<std::string, kLines> lines = Lines();
  const engine::ScreenSettings& screen = engine::RenderWorld::Of(world()).screen();
  const auto w = static_cast<float>(screen.width), lineHeight = static_cast<float>(screen.height) * 2 / 100;
  for (int line = 0; line < kLines; ++line) {
    engine::TextLabel* label = labels_[static_cast<std::size_t>(line)].get();
    if (!label) continue;
    const bool shown = display && (line == 0 || !dispOnlyFPS);
    label->gameObject().SetActive(shown);
    // A hidden label is neither filled nor moved; it gets both in the frame it comes back.
    if (!shown) continue;
    label->SetText(lines[static_cast<std::size_t>(line)]);
    devtools::PlaceOnScreen(*label, {0, lineHeight * static_cast<float>(line), w, lineHeight}, lineHeight);
  }
}

// It reads the figures the game's own quality choice reads; choosing stays with that choice.
void FPSDisplay::AutoChooseQualityLevel() { (void)GraphicsAutoQualityLevel::HardwareScore(); }

}  // namespace Morvix
