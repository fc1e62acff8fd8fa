/*
 * Runs the recorder in a headless engine and reads the PNG files back from disk, so that
 * numbering, size and choice of folder are checked on real output. A second component logs the
 * game time of the same frames, which shows the fixed step. The folder search is also tested alone
 * in a temporary directory.
 */
#include "game/devtools/recorder/Capture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/runtime/EngineTestSupport.h"

namespace {

// Notes the game time of each frame.
class TimeNotes : public engine::Component {
 public:
  void Update() override { times.push_back(world().time().time()); }
  std::vector<double> times;
};

// The decoder's error text is dropped; the caller judges the result by the image's size.
engine::Image ReadPng(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  return engine::DecodeImage(bytes, error);
}

TEST(Capture, WritesNumberedFramesIntoTheNextFreeFolderAtTheCaptureRate) {
  engine::testing::HeadlessEngine h;
  // Small sides keep the images cheap, and unequal ones would reveal swapped axes; at multiplier 2
  // a shot is 60 by 100.
  engine::ScreenSettings small;
  small.width = 30;
  small.height = 50;
  small.safeArea = {0, 0, 30, 50};
  engine::RenderWorld::Of(h.world).SetScreen(small);
  engine::testing::MakeMainCamera();
  const std::string base = (h.data.path() / "Movie").string();
  // With the bare name and number 1 taken, the recorder has to settle on Movie2.
  std::filesystem::create_directories(base);
  std::filesystem::create_directories(base + "1");

  auto& recorder = engine::GameObject::Create("recorder").AddComponent<Capture>();
  // Set before the first frame, because Start reads the folder name once.
  recorder.folder = base;
  recorder.sizeMultiplier = 2;
  auto& notes = engine::GameObject::Create("notes").AddComponent<TimeNotes>();
  h.Frames(4);

  const std::filesystem::path out = base + "2";
  EXPECT_EQ(recorder.outputFolder(), out);
  for (const char* name : {"shot 0000.png", "shot 0001.png", "shot 0002.png", "shot 0003.png"}) {
    const engine::Image shot = ReadPng(out / name);
    EXPECT_EQ(shot.width, 60) << name;
    EXPECT_EQ(shot.height, 100) << name;
  }
  EXPECT_FALSE(std::filesystem::exists(out / "shot 0004.png"));
  EXPECT_TRUE(std::filesystem::is_empty(base + "1")) << "an existing folder is left alone";
  // From the recorder's start on, each frame is 1/25 s of game time.
  ASSERT_EQ(notes.times.size(), 4u);
  for (std::size_t i = 1; i < notes.times.size(); ++i) EXPECT_NEAR(notes.times[i] - notes.times[i - 1], 0.04, 1e-9);
}

TEST(Capture, TheFirstFreeFolderIsTheNameItselfWhenNothingIsThere) {
  engine::TempDirectory dir{"capture-test"};
  const std::string base = (dir.path() / "Out").string();
  EXPECT_EQ(Capture::FirstFreeFolder(base), std::filesystem::path(base));
  // The search now passes the bare name, 1 and 2, and stops at 3.
  for (const char* taken : {"Out", "Out1", "Out2"}) std::filesystem::create_directories(dir.path() / taken);
  EXPECT_EQ(Capture::FirstFreeFolder(base), std::filesystem::path(base + "3"));
}

}  // namespace
