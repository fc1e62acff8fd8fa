/*
 * Start fixes the frame step and makes the folder; Update then requests one numbered screenshot a
 * frame, taking a non-empty outputFolder_ as the sign that the folder was made.
 */
#include "game/devtools/recorder/Capture.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/ScreenshotQueue.h"

std::filesystem::path Capture::FirstFreeFolder(const std::string& base) {
  std::filesystem::path candidate = base;
  for (int suffix = 1; std::filesystem::exists(candidate); ++suffix) candidate = base + std::to_string(suffix);
  return candidate;
}

void Capture::Start() {
  world().time().SetCaptureFramerate(frameRate);
  std::filesystem::path chosen = FirstFreeFolder(folder);
  std::error_code error;
  // The call also returns false when the directory already exists, so a folder that appeared since
  // the search counts as a failure too.
  if (!std::filesystem::create_directories(chosen, error)) {
    engine::Log::Error("capture: cannot make the folder " + chosen.string() + ": " + error.message());
    SetEnabled(false);
    return;
  }
  outputFolder_ = std::move(chosen);
}

void Capture::Update() {
  if (outputFolder_.empty()) return;
  char name[32];
  // Four digits are a minimum: after 9999 the number just grows, and the longest int still fits
  // the buffer.
  std::snprintf(name, sizeof name, "shot %04d.png", shots_++);
  engine::ScreenshotQueue::Of(world()).Request(outputFolder_ / name, sizeMultiplier);
}
