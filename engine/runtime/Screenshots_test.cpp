// Screenshots asked for by game code during a headless run, and the capture frame rate.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/Camera.h"
#include "engine/render/ScreenshotQueue.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/runtime/EngineTestSupport.h"

namespace engine {
namespace {

// Asks for one shot a frame, named by the frame, at `multiplier` times the screen.
class ShotEachFrame : public Component {
 public:
  // A multiplier of 2 doubles each side, so a 40 x 60 screen gives an 80 x 120 file.
  ShotEachFrame(std::filesystem::path folder, int multiplier) : folder_(std::move(folder)), multiplier_(multiplier) {}
  void Update() override {
    // Pushed before the request, so the count already includes this frame and the first file is
    // f1.png.
    times.push_back(world().time().time());
    ScreenshotQueue::Of(world()).Request(folder_ / ("f" + std::to_string(times.size()) + ".png"), multiplier_);
  }
  std::vector<double> times;

 private:
  std::filesystem::path folder_;
  int multiplier_;
};

// A file that cannot be opened yields no bytes and the decoder's error text is dropped, so callers
// judge the result by the image's size.
Image ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  return DecodeImage(bytes, error);
}

TEST(Screenshots, EachFrameOfAHeadlessRunIsWrittenAtTheAskedSize) {
  testing::HeadlessEngine h;
  ScreenSettings small;
  small.width = 40;
  small.height = 60;
  small.safeArea = {0, 0, 40, 60};
  RenderWorld::Of(h.world).SetScreen(small);
  // Each frame adds 1/25 = 0.04 s of game time, so the three updates see 0.04, 0.08 and 0.12.
  h.world.time().SetCaptureFramerate(25);
  testing::MakeMainCamera().SetBackgroundColor(Color::blue());
  GameObject::Create("square").AddComponent<SpriteRenderer>("Solid_Square").SetColor(Color::red());
  std::filesystem::create_directory(h.data.path() / "out");  // shots go into a folder that is there
  auto& shots = GameObject::Create("shots").AddComponent<ShotEachFrame>(h.data.path() / "out", 2);
  h.Frames(3);

  ASSERT_EQ(shots.times.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_NEAR(shots.times[i], 0.04 * (i + 1), 1e-12) << "game time 1/25 a frame";
  for (const char* name : {"f1.png", "f2.png", "f3.png"}) {
    Image shot = ReadPng(h.data.path() / "out" / name);
    ASSERT_EQ(shot.width, 80) << name;
    ASSERT_EQ(shot.height, 120) << name;
    // Pixel (40, 60) is the centre of an 80 x 120 image; (1, 1) lies just inside a corner, which
    // the square must not reach.
    EXPECT_EQ(shot.ColorAt(40, 60), Color::red()) << name << ": the square in the middle";
    EXPECT_EQ(shot.ColorAt(1, 1), Color::blue()) << name << ": the background";
  }
  // Three updates make three requests; a fourth file would mean one frame too many.
  EXPECT_FALSE(std::filesystem::exists(h.data.path() / "out" / "f4.png"));
}

}  // namespace
}  // namespace engine
