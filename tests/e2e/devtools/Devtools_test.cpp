// The developer tools on the game: the recorder behind `devtools capture` films the stage scene,
// and the overlay and the damage meter show their texts on a stand-in enemy under fire.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/devtools/CaptureScene.h"
#include "engine/core/TempDirectory.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/ScreenshotQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"
#include "engine/runtime/EngineTestSupport.h"
#include "game/devtools/overlays/FPSDisplay.h"
#include "game/devtools/probes/Test_Enemy.h"
#include "game/enemies/health/Enemy_Health.h"
#include "game/foundation/pool/IAlive.h"
#include "game/foundation/pool/IHealth.h"

namespace {

using engine::Color;
using engine::GameObject;

// Decoding errors are not reported from here: the error text is dropped, so callers check empty()
// before they read a pixel.
engine::Image ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  return engine::DecodeImage(bytes, error);
}

TEST(DevtoolsCapture, TheStageSceneIsFilmedFrameByFrame) {
  engine::TempDirectory dir{"e2e-devtools"};
  devtools_app::CaptureSettings settings;
  settings.scene = 2;
  settings.frames = 5;
  settings.folder = (dir.path() / "Movie").string();
  settings.dataDir = dir.path() / "data";
  std::filesystem::create_directories(settings.folder);  // taken: the next one is used

  const devtools_app::CaptureOutcome outcome = devtools_app::CaptureScene(settings);
  ASSERT_EQ(outcome.code, 0) << outcome.error;
  EXPECT_EQ(outcome.folder, std::filesystem::path(settings.folder + "1"));
  EXPECT_EQ(outcome.shots, 5);
  // Shots are numbered from 0 with four digits, so the fifth and last of five is 0004.
  const engine::Image last = ReadPng(outcome.folder / "shot 0004.png");
  ASSERT_FALSE(last.empty());
  EXPECT_EQ(last.width, 1080);
  EXPECT_EQ(last.height, 1920);
  // Every 8th pixel in both directions gives 135 x 240 = 32400 samples of a 1080 x 1920 shot, so
  // the bar of 100 lit ones is about 0.3 percent.
  int lit = 0;
  for (int y = 0; y < last.height; y += 8)
    for (int x = 0; x < last.width; x += 8) {
      const Color c = last.ColorAt(x, y);
      if (c.r + c.g + c.b > 0.3f) ++lit;
    }
  EXPECT_GT(lit, 100) << "the stage is drawn, not a blank frame";
}

// A stand-in enemy whose hits go through the enemy damage formula.
class StandInEnemy : public engine::Component, public IHealth, public IAlive {
 public:
  // Outlasts the run: 41 frames at 25 a hit come to 1025, so IsAlive() stays true throughout.
  float hp = 5000;
  float GetStartHealth() override { return 5000; }
  float GetCurrentHealth() override { return hp; }
  // Healing is ignored, so nothing offsets the hits being measured.
  void GainHealth(float) override {}
  void GainHealth(float, float, float) override {}
  bool IsAlive() override { return hp > 0; }
  void SetDieCallback(DieCallback) override {}
};

// Fires at the enemy: 25 damage a frame.
class StandInGun : public engine::Component {
 public:
  engine::Ref<StandInEnemy> target;
  void Update() override {
    // A missing target skips the frame, but Enemy_Health is used unchecked, so the target's object
    // must carry one.
    if (StandInEnemy* enemy = target.get()) enemy->GetComponent<Enemy_Health>()->CalculateDamage(25, enemy->hp, false);
  }
};

TEST(DevtoolsProbes, TheOverlayAndTheDamageMeterShowOnAScreenshot) {
  engine::testing::HeadlessEngine h;
  // Fixes the game time of a frame at 1/25 s = 0.04 s however fast the machine runs, which the
  // exact texts expected below depend on.
  h.world.time().SetCaptureFramerate(25);
  engine::Camera& camera = engine::testing::MakeMainCamera();
  // Black adds nothing to the blue and white pixel counts at the end.
  camera.SetBackgroundColor(Color::black());
  GameObject& enemy = GameObject::Create("enemy");
  enemy.AddComponent<engine::SpriteRenderer>("Enemy_1");
  enemy.AddComponent<Enemy_Health>();
  auto& body = enemy.AddComponent<StandInEnemy>();
  auto& meter = enemy.AddComponent<Test_Enemy>();
  // The returned label belongs to its game object, so the reference outlives this call and the
  // meter can keep its address.
  auto label = [](const char* name, float y) -> engine::TextLabel& {
    auto& text = GameObject::Create(name).AddComponent<engine::TextLabel>();
    text.transform().SetPosition({0, y, 0});
    text.SetFontSize(8);
    return text;
  };
  meter.txtTime = &label("time", -3);
  meter.txtDmg = &label("dmg", -4.5f);
  auto& overlay = GameObject::Create("fps").AddComponent<FPSDisplay>();
  GameObject::Create("gun").AddComponent<StandInGun>().target = &body;
  h.Frames(40);  // 1.6 s under fire from the first frame

  EXPECT_EQ(meter.txtTime->text(), "TIME: 1.6 s") << "1.56 s since the first hit, in frame 1";
  // Frame 40's hit must land after the meter has written its text; counted in, it would read 40 x
  // 25 = 1000.
  EXPECT_EQ(meter.txtDmg->text(), "DMG: 975") << "39 hits of 25 before this frame's";
  // The figure is still just short of the full 40 ms frame; 1000 / 39.4 = 25.4 shows as 25.
  EXPECT_EQ(overlay.label()->text(), "39.4 ms (25 fps)");

  engine::TempDirectory shots{"e2e-devtools-shots"};
  // The request is only queued, and the frame run next writes the file. That extra frame also
  // moves the meter on, so the texts are checked before it.
  engine::ScreenshotQueue::Of(h.world).Request(shots.path() / "probes.png");
  h.Frames(1);
  const engine::Image shot = ReadPng(shots.path() / "probes.png");
  ASSERT_FALSE(shot.empty());
  // The overlay's dark blue text in the top band; the meter's white texts below the enemy.
  int blue = 0, white = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      const Color c = shot.ColorAt(x, y);
      // Row 0 is the top of the image. The low red and green limits keep white text out of this
      // count.
      if (y < shot.height / 20 && c.b > 0.3f && c.r < 0.1f && c.g < 0.1f) ++blue;
      if (y > shot.height / 2 && c.r > 0.8f && c.g > 0.8f && c.b > 0.8f) ++white;
    }
  EXPECT_GT(blue, 200) << "the frame-time line";
  EXPECT_GT(white, 400) << "TIME and DMG";
}

}  // namespace
