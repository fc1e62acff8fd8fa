// A shown ad in a window: its placeholder covers the whole game while the ad plays (the
// screenshot's corner is the ad's backdrop, not the game's), and the game shows again once
// the ad is over.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/sdl/SdlRenderer.h"
#include "engine/runtime/EngineTestSupport.h"
#include "engine/runtime/WindowAdScreen.h"

namespace {

using engine::Color;

bool Near(Color a, Color b) {
  return std::abs(a.r - b.r) < 0.03f && std::abs(a.g - b.g) < 0.03f && std::abs(a.b - b.b) < 0.03f;
}

TEST(AdPlaceholder, CoversTheGameWhileTheAdPlays) {
  engine::testing::HeadlessEngine h;
  engine::TempDirectory shots{"e2e-platform"};
  engine::GameObject& cameraObject = engine::GameObject::Create("Main Camera");
  cameraObject.SetTag("MainCamera");
  cameraObject.transform().SetPosition({0, 0, -10});
  auto& camera = cameraObject.AddComponent<engine::Camera>();
  const Color game{0.9f, 0.2f, 0.2f, 1};
  camera.SetBackgroundColor(game);

  engine::WindowAdScreen screen(h.world);
  std::optional<engine::AdEnding> ended;
  screen.Present(engine::AdFormat::Rewarded, 0.5, [&](engine::AdEnding ending) { ended = ending; });
  h.Frames(1);
  screen.Step(1.0 / 60);

  engine::RenderWorld& render = engine::RenderWorld::Of(h.world);
  std::string error;
  auto renderer = engine::sdl::SdlRenderer::Open(engine::sdl::SdlRenderer::Target::Offscreen, render.screen(),
                                                 "e2e_platform", error);
  ASSERT_NE(renderer, nullptr) << error;
  const auto corner = [&] {
    renderer->Render(render);
    const engine::Image shot = renderer->Capture();
    return shot.ColorAt(8, 8);
  };
  EXPECT_FALSE(Near(corner(), game)) << "the game shows through the ad";
  ASSERT_TRUE(renderer->SaveScreenshot(shots.path() / "ad_placeholder.png", error)) << error;

  for (int frame = 0; frame < 60 && !ended; ++frame) {
    h.Frames(1);
    screen.Step(1.0 / 60);
  }
  EXPECT_EQ(ended, engine::AdEnding::Completed);
  h.Frames(1);  // the placeholder is gone at the frame's end
  EXPECT_TRUE(Near(corner(), game)) << "the game is back after the ad";
}

}  // namespace
