#pragma once
// Draws the render state with SDL2: each enabled camera in order clears its part of the
// screen and draws what it sees, sorted, clipped by the sprite masks, sprites from the
// placeholder generator and text with SDL2_ttf in DejaVu Sans. Into a window, or into an
// offscreen surface for headless screenshots, tests and benchmarks.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/Image.h"
#include "engine/render/Screen.h"

namespace engine {
class RenderWorld;
}

namespace engine::sdl {

class SdlRenderer {
 public:
  enum class Target { Window, Offscreen };

  // nullptr with the reason in `error` when SDL cannot draw there.
  static std::unique_ptr<SdlRenderer> Open(Target target, const ScreenSettings& screen, const std::string& title,
                                           std::string& error);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  // Draws one frame of the world and shows it (in a window).
  void Render(RenderWorld& world);
  // Whether showing a frame in a window waits for the display's vertical sync (on at first).
  void SetVSync(bool on);
  // The last frame drawn.
  Image Capture() const;
  bool SaveScreenshot(const std::filesystem::path& path, std::string& error) const;

 private:
  struct Impl;
  explicit SdlRenderer(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::sdl
