// Draws small scenes offscreen with SDL's software renderer (no display needed) and reads
// the pixels back.
#include "engine/render/sdl/SdlRenderer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/render/LoadedPictures.h"
#include "engine/render/RenderTesting_test.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextLabel.h"

namespace engine::sdl {
namespace {

// Gives each test its own scene, main camera and offscreen renderer. A test adds objects through
// `f`, calls Draw for an image and checks single points of it with At.
class SdlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ScreenSettings small;  // a fifth of the phone screen: 20 pixels a unit
    small.width = 216;
    small.height = 384;
    small.safeArea = {0, 0, 216, 384};
    f.render.SetScreen(small);
    camera = &testing::MakeMainCamera();
    // Black makes any drawn object stand out, which LitPixels relies on.
    camera->SetBackgroundColor(Color::black());
    std::string error;
    renderer = SdlRenderer::Open(SdlRenderer::Target::Offscreen, small, "test", error);
    ASSERT_NE(renderer, nullptr) << error;
  }

  // Steps the scene by a frame before rendering, so changes a test has just made go through an
  // update first.
  Image Draw() {
    f.Frames(1);
    renderer->Render(f.render);
    return renderer->Capture();
  }

  // The colour drawn at a world point.
  Color At(const Image& image, Vector2 world) const {
    Vector3 s = camera->WorldToScreenPoint(world);
    // Screen points count from the bottom and image rows from the top: height 192 of 384 is row
    // 191.
    return image.ColorAt(static_cast<int>(s.x), image.height - 1 - static_cast<int>(s.y));
  }

  // The default size of 4 units covers 80 x 80 pixels at this screen's 20 pixels a unit.
  SpriteRenderer& Square(const char* name, Vector3 at, Color color, int order, float size = 4) {
    auto& r = f.Add<SpriteRenderer>(name, at, "Solid_Square");
    r.SetSize({size, size});
    r.SetColor(color);
    r.SetSortingOrder(order);
    return r;
  }

  testing::RenderFixture f;
  Camera* camera = nullptr;
  std::unique_ptr<SdlRenderer> renderer;
};

// The tolerance of 0.05 is about 13 of 255 colour steps, enough for rounding and filtering. Alpha
// is not compared.
void ExpectColor(Color actual, Color expected, const char* where) {
  EXPECT_NEAR(actual.r, expected.r, 0.05f) << where;
  EXPECT_NEAR(actual.g, expected.g, 0.05f) << where;
  EXPECT_NEAR(actual.b, expected.b, 0.05f) << where;
}

int LitPixels(const Image& image) {
  int lit = 0;
  for (int y = 0; y < image.height; ++y)
    for (int x = 0; x < image.width; ++x) {
      Color c = image.ColorAt(x, y);
      if (c.r + c.g + c.b > 0.1f) ++lit;
    }
  return lit;
}

TEST_F(SdlRendererTest, ShotIsNotBlankAndSortsByOrderThenDepth) {
  auto& red = Square("red", {-1, 0}, Color::red(), 0);
  auto& blue = Square("blue", {1, 0}, Color::blue(), 1);
  Image shot = Draw();
  // The centres are 2 units, or 40 pixels, apart: 12800 pixels for both squares less 3200 shared
  // leaves 9600, and 200 are allowed for the edges.
  EXPECT_GT(LitPixels(shot), 2 * 80 * 80 - 40 * 80 - 200);  // two 80-pixel squares overlapping by half
  ExpectColor(At(shot, {0, 0}), Color::blue(), "overlap: the higher order is in front");
  ExpectColor(At(shot, {-2.5f, 0}), Color::red(), "red alone");
  ExpectColor(At(shot, {0, 6}), Color::black(), "background");

  red.SetSortingOrder(2);
  ExpectColor(At(Draw(), {0, 0}), Color::red(), "overlap after raising red");

  // The same order: the nearer one (smaller z) is in front.
  red.SetSortingOrder(1);
  // Blue has had order 1 from the start, so the orders now tie and depth alone decides.
  red.transform().SetPosition({-1, 0, 1});
  blue.transform().SetPosition({1, 0, 0});
  ExpectColor(At(Draw(), {0, 0}), Color::blue(), "same order: blue is nearer");
}

// A picture decoded from a file replaces the placeholder of its name, at its own size (100
// pixels a unit: 20 screen pixels here), and a newer picture of the name replaces the older.
TEST_F(SdlRendererTest, LoadedPictureIsDrawnInPlaceOfItsPlaceholder) {
  Image picture(200, 100);  // 2 x 1 units: left half green, right half magenta
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.SetColor(x, y, x < 100 ? Color::green() : Color(1, 0, 1, 1));
  // Pictures are registered through a static call and not in the fixture, so the name is one that
  // no other test here uses.
  LoadedPictures::Register("Earth_LoadedTest", picture);
  f.Add<SpriteRenderer>("earth", {0, 0}, "Earth_LoadedTest");
  Image shot = Draw();
  ExpectColor(At(shot, {-0.5f, 0}), Color::green(), "the left half");
  ExpectColor(At(shot, {0.5f, 0}), Color(1, 0, 1, 1), "the right half");
  // The picture is centred on the origin and reaches 1 unit to the side and 0.5 up, so 1.3 and 0.7
  // lie just outside.
  ExpectColor(At(shot, {1.3f, 0}), Color::black(), "beyond the picture's width");
  ExpectColor(At(shot, {0, 0.7f}), Color::black(), "beyond its height");

  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) picture.SetColor(x, y, Color::blue());
  // The first picture's texture may still be cached under this name; the blue one shows only if
  // the new version gives a new key.
  LoadedPictures::Register("Earth_LoadedTest", picture);
  ExpectColor(At(Draw(), {-0.5f, 0}), Color::blue(), "the newer picture");
}

TEST_F(SdlRendererTest, MasksClipInsideOrOutside) {
  f.Add<SpriteMask>("mask", {0, 0});  // 2.56 units square
  // The square reaches 5 units from the centre and the mask 1.28, so (3, 3) is on the square but
  // off the mask, and only the interaction decides its colour.
  auto& green = Square("green", {0, 0}, Color::green(), 0, 10);
  green.SetMaskInteraction(MaskInteraction::VisibleInsideMask);
  Image inside = Draw();
  ExpectColor(At(inside, {0, 0}), Color::green(), "inside the mask");
  ExpectColor(At(inside, {3, 3}), Color::black(), "outside the mask");

  green.SetMaskInteraction(MaskInteraction::VisibleOutsideMask);
  Image outside = Draw();
  ExpectColor(At(outside, {0, 0}), Color::black(), "the mask's hole");
  ExpectColor(At(outside, {3, 3}), Color::green(), "around the mask");
}

TEST_F(SdlRendererTest, TextIsDrawnInsideItsBox) {
  auto& label = f.Add<TextLabel>("label", {0, -4}, "HELLO");
  label.SetFontSize(10);
  Image shot = Draw();
  int lit = 0, stray = 0;
  const TextLayout& layout = label.layout();
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) {
      Color c = shot.ColorAt(x, y);
      // Counts only pixels of at least half brightness, so the faint smoothed edges of letters are
      // ignored.
      if (c.r + c.g + c.b < 1.5f) continue;
      // Takes the middle of the pixel and turns the row around: row 0 of 384 is at height 383.5.
      Vector3 w = camera->ScreenToWorldPoint({x + 0.5f, shot.height - y - 0.5f, 10});
      // The box is centred on the label at y = -4, hence the + 4. The margin of 0.1 units is 2
      // pixels.
      bool inBox = std::abs(w.x) <= layout.width / 2 + 0.1f && std::abs(w.y + 4) <= layout.height / 2 + 0.1f;
      ++(inBox ? lit : stray);
    }
  EXPECT_GT(lit, 150) << "the letters are drawn";
  EXPECT_EQ(stray, 0) << "nothing outside the text's box";
}

TEST_F(SdlRendererTest, CamerasDrawInDepthOrderIntoTheirRectangles) {
  GameObject& go = GameObject::Create("Lower");
  go.transform().SetPosition({0, 0, -10});
  Camera& lower = go.AddComponent<Camera>();
  // The rectangle is in fractions of the screen from the bottom, so it covers image rows 192 to
  // 383: row 300 is inside and row 50 outside.
  lower.SetRect({0, 0, 1, 0.5f});
  lower.SetDepth(1);
  lower.SetBackgroundColor(Color::green());
  // An empty mask lets this camera see no object, so its area shows the background alone.
  lower.SetCullingMask(0);
  Image shot = Draw();
  ExpectColor(shot.ColorAt(100, 300), Color::green(), "lower half: the later camera");
  ExpectColor(shot.ColorAt(100, 50), Color::black(), "upper half: the main camera only");
}

TEST_F(SdlRendererTest, ScreenshotIsAPngOfTheFrame) {
  Square("red", {0, 0}, Color::red(), 0);
  Draw();
  // The process id keeps test runs at the same time from writing to one file.
  auto path = std::filesystem::temp_directory_path() / ("render_shot_" + std::to_string(::getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(renderer->SaveScreenshot(path, error)) << error;
  std::ifstream in(path, std::ios::binary);
  // A PNG starts with 8 signature bytes, then the first chunk's length and type, 4 bytes each. The
  // width is therefore at byte 16 and the height at 20, both with the highest byte first, and 24
  // bytes are enough.
  unsigned char header[24] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(header + 1), 3), "PNG");
  auto be32 = [&](int at) { return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3]; };
  EXPECT_EQ(be32(16), 216);
  EXPECT_EQ(be32(20), 384);
  std::filesystem::remove(path);

  // Directories cannot be created under /proc, even by root, so this save has to fail and give a
  // reason.
  EXPECT_FALSE(renderer->SaveScreenshot("/proc/no/such/dir/shot.png", error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace engine::sdl
