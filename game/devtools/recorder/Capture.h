#pragma once
// Records the game as numbered screenshots: from its start the engine steps game time by
// 1 / `frameRate` each frame, whatever the real time, and every frame is written as
// "<folder>/shot 0000.png", "shot 0001.png", ... at `sizeMultiplier` times the screen size.
// The folder is the first of `folder`, `folder`1, `folder`2, ... that does not exist yet.
#include <filesystem>
#include <string>

#include "engine/core/Component.h"

class Capture : public engine::Component {
 public:
  std::string folder = "ScreenshotMovieOutput";
  int frameRate = 25;
  int sizeMultiplier = 1;

  void Start() override;
  void Update() override;

  // The folder chosen at start (empty before, or when it could not be made).
  const std::filesystem::path& outputFolder() const { return outputFolder_; }
  // The first of `base`, `base`1, `base`2, ... that does not exist.
  static std::filesystem::path FirstFreeFolder(const std::string& base);

 private:
  std::filesystem::path outputFolder_;
  int shots_ = 0;
};
