#pragma once
// End-to-end support: the stage drawn offscreen, saved as a screenshot and read back by world
// position, and sprites hidden to compare a picture with and without them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TempDirectory.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/sdl/SdlRenderer.h"

namespace stage_e2e {

// Colour differences: something drawn there, and the least a picture can differ by.
constexpr float kDrawn = 0.1f;
constexpr float kOneStep = 1.f / 255;

inline float Difference(engine::Color a, engine::Color b) {
  return std::max({std::fabs(a.r - b.r), std::fabs(a.g - b.g), std::fabs(a.b - b.b)});
}

class StagePicture {
 public:
  // The current frame drawn; saved to `saveTo` when given.
  engine::Image Shoot(engine::World& world, const std::filesystem::path& saveTo = {}) {
    engine::RenderWorld& render = engine::RenderWorld::Of(world);
    std::string error;
    using engine::sdl::SdlRenderer;
    if (!renderer) renderer = SdlRenderer::Open(SdlRenderer::Target::Offscreen, render.screen(), "e2e_stage", error);
    EXPECT_NE(renderer, nullptr) << error;
    if (!renderer) return {};
    renderer->Render(render);
    if (!saveTo.empty()) {
      EXPECT_TRUE(renderer->SaveScreenshot(saveTo, error)) << error;
    }
    return renderer->Capture();
  }
  static engine::Color PixelAt(const engine::Image& shot, engine::Vector2 world) {
    const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint({world.x, world.y, 0});
    return shot.ColorAt(static_cast<int>(screen.x), shot.height - 1 - static_cast<int>(screen.y));
  }
  static void Show(const std::vector<engine::SpriteRenderer*>& sprites, bool shown) {
    for (engine::SpriteRenderer* sprite : sprites) sprite->SetEnabled(shown);
  }

  engine::TempDirectory shots{"e2e-stage"};

 private:
  std::unique_ptr<engine::sdl::SdlRenderer> renderer;
};

}  // namespace stage_e2e
