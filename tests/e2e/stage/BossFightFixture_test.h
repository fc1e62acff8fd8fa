#pragma once
// What the boss and mini-boss fights in the Game scene share: frames until something holds,
// the count of a recorded event, and screenshots of the fight into a folder of their own.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/TempDirectory.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "tests/e2e/stage/StageFixture_test.h"

namespace stage_e2e {

class BossFightTest : public StageTest {
 protected:
  explicit BossFightTest(std::string shotsPrefix) : shots(shotsPrefix) {}

  // Frames until `done` holds, at most `frameLimit`; false when it never did.
  template <class F>
  bool Until(F done, int frameLimit = 60 * 90) {
    for (int frame = 0; frame < frameLimit; ++frame) {
      if (done()) return true;
      Frames(1);
    }
    return done();
  }
  int Heard(EventID id) const {
    int count = 0;
    for (const PostedEvent& event : recorded) count += event.id == id;
    return count;
  }
  // The frame as the screen shows it, saved as `file` in the shots folder.
  void Shoot(const std::string& file) {
    std::string error;
    using engine::sdl::SdlRenderer;
    engine::RenderWorld& render = engine::RenderWorld::Of(world());
    if (!renderer_) renderer_ = SdlRenderer::Open(SdlRenderer::Target::Offscreen, render.screen(), "e2e_bosses", error);
    ASSERT_NE(renderer_, nullptr) << error;
    renderer_->Render(render);
    const std::filesystem::path path = shots.path() / file;
    EXPECT_TRUE(renderer_->SaveScreenshot(path, error)) << error;
    EXPECT_GT(std::filesystem::file_size(path), 0u);
  }

  engine::TempDirectory shots;

 private:
  std::unique_ptr<engine::sdl::SdlRenderer> renderer_;
};

}  // namespace stage_e2e
