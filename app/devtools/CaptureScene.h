#pragma once
// The recorder on one of the game's scenes, headless: what `devtools capture` runs.
#include <filesystem>
#include <string>

namespace devtools_app {

struct CaptureSettings {
  int scene = 0;  // build index
  int frames = 50;
  int frameRate = 25;
  int sizeMultiplier = 1;
  std::string folder = "ScreenshotMovieOutput";  // the base name; the next free one is used
  std::filesystem::path dataDir;                 // the game's data folder (empty: its default)
};

struct CaptureOutcome {
  int code = 0;  // 0 when every frame was written
  std::filesystem::path folder;
  int shots = 0;  // the files written
  std::string error;
};

CaptureOutcome CaptureScene(const CaptureSettings& settings);

}  // namespace devtools_app
