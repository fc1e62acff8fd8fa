#pragma once
// A headless engine whose screen and main camera the test chooses, and a panel to fit to it.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace screen_testing {

struct ScreenFixture : ::testing::Test {
  engine::testing::HeadlessEngine h;
  engine::Camera& camera = engine::testing::MakeMainCamera();

  // The screen's pixel size and safe area, and the camera's half-height.
  void UseScreen(const engine::ScreenSettings& screen, float cameraSize) {
    engine::RenderWorld::Of(h.world).SetScreen(screen);
    camera.SetOrthographicSize(cameraSize);
  }
  // An object made inactive, so that its components are configured before they wake.
  static engine::GameObject& Inactive(const char* name, engine::Transform* parent = nullptr) {
    engine::GameObject& o = engine::GameObject::Create(name, parent);
    o.SetActive(false);
    return o;
  }
};

// An inactive "Panel" with a sprite and a box of the same size.
struct PanelOnScreen : ScreenFixture {
  explicit PanelOnScreen(engine::Vector2 size) {
    sprite.SetSize(size);
    box.SetSize(size);
  }
  engine::GameObject& panel = Inactive("Panel");
  engine::SpriteRenderer& sprite = panel.AddComponent<engine::SpriteRenderer>("Panel");
  engine::BoxCollider2D& box = panel.AddComponent<engine::BoxCollider2D>();
};

// 1080 x 2340 with a 100-pixel notch at the top; the camera keeps the 10.8 units of width.
inline engine::ScreenSettings TallNotched() { return engine::ScreenSettings::NotchedPhone(1080, 2340, 100, 0); }
inline constexpr float kTallNotchedSize = 11.7f;

}  // namespace screen_testing
