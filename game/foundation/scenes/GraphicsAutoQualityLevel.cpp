/*
 * Turns three device figures into a score, the score into a level and the level into a screen
 * resolution. Awake goes through these steps at most once per run, guarded by a flag in the run
 * state, so components in later scenes leave the resolution alone. Direct calls to
 * AutoChooseQualityLevel or SetGraphicsLevel neither read nor set that flag.
 */
#include "game/foundation/scenes/GraphicsAutoQualityLevel.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/render/Screen.h"
#include "game/foundation/debug/RunState.h"
#include "game/foundation/store/GameDatas.h"

namespace {

struct QualityChoice {
  bool isSetQuality = false;
};

int ShaderBase(int shaderLevel) {
  if (shaderLevel < 10) return 1000;
  if (shaderLevel < 20) return 1300;
  if (shaderLevel < 30) return 2000;
  if (shaderLevel < 50) return 3000;
  return 4000;
}

int ProcessorFactor(int processors) {
  if (processors >= 8) return 4;
  if (processors >= 6) return 3;
  if (processors >= 4) return 2;
  return 1;
}

// Applies the memory factor; 128 MB or less halves the score.
int WithGraphicsMemory(int score, int megabytes) {
  if (megabytes >= 2048) return score * 4;
  if (megabytes >= 1024) return score * 3;
  if (megabytes >= 512) return score * 2;
  if (megabytes > 128) return score;
  return score / 2;
}

}  // namespace

bool GraphicsAutoQualityLevel::isSetQuality() { return foundation::RunState<QualityChoice>().isSetQuality; }

void GraphicsAutoQualityLevel::Awake() {
  QualityChoice& choice = foundation::RunState<QualityChoice>();
  if (choice.isSetQuality) return;
  choice.isSetQuality = true;
  AutoChooseQualityLevel();
}

// Shader level 35, 4 processors and 2048 MB give 3000 * 2 * 4 = 24000.
int GraphicsAutoQualityLevel::HardwareScore() {
  const engine::AppInfo& device = engine::World::Current().app();
  return WithGraphicsMemory(ShaderBase(device.graphicsShaderLevel) * ProcessorFactor(device.processorCount),
                            device.graphicsMemorySize);
}

int GraphicsAutoQualityLevel::QualityLevel(int score) {
  // The level is the number of floors reached, a floor itself included: 24000 passes the first
  // three and gives 3, while 12000 gives exactly 1.
  constexpr int kLevelFloors[] = {12000, 16000, 20000, 28000, 36000};
  int level = 0;
  for (int floor : kLevelFloors)
    if (score >= floor) ++level;
  return level;
}

void GraphicsAutoQualityLevel::AutoChooseQualityLevel() { SetGraphicsLevel(QualityLevel(HardwareScore())); }

void GraphicsAutoQualityLevel::SetGraphicsLevel(int _lv) {
  // The native size is read once per run and kept, so a switch never scales a scaled size.
  const int nativeWidth = GameDatas::width(), nativeHeight = GameDatas::height();
  // Levels outside the table are pulled to its ends, so -1 acts as 0 and 9 as 5.
  const float percent = GameDatas::percentGraphics[static_cast<std::size_t>(std::clamp(_lv, 0, 5))];
  const int newWidth = static_cast<int>(percent * static_cast<float>(nativeWidth));
  // The height follows from the truncated width to keep the native shape. Multiplying first
  // matters in integer arithmetic: 972 * 1920 / 1080 = 1728, whereas 1920 / 1080 alone would
  // already be cut to 1.
  const int newHeight = newWidth * nativeHeight / nativeWidth;
  engine::Screen::SetResolution(newWidth, newHeight, true);
}
