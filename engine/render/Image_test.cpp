/*
 * Checks the PNG round trip through a temporary directory, the decoder's failure reports and
 * enlargement by a whole factor.
 */
#include "engine/render/Image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/core/TempDirectory.h"

namespace engine {
namespace {

std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What is written comes back pixel for pixel, transparency included.
TEST(Image, PngWrittenDecodesToTheSamePixels) {
  Image image(3, 2);
  image.SetColor(0, 0, Color::red());
  image.SetColor(2, 1, Color(0, 0, 1, 0.5f));
  TempDirectory dir{"image-test"};
  std::string error;
  ASSERT_TRUE(WritePng(dir.path() / "small.png", image, error)) << error;
  Image decoded = DecodeImage(ReadBytes(dir.path() / "small.png"), error);
  ASSERT_EQ(decoded.width, 3);
  ASSERT_EQ(decoded.height, 2);
  // Pixels never set must also come back, as four zero bytes each.
  EXPECT_EQ(decoded.rgba, image.rgba);
}

TEST(Image, BytesThatAreNoPictureGiveAnErrorAndNoImage) {
  // The empty input is turned away by the size check and the text by the decoder itself, so both
  // failure paths run.
  const std::vector<std::vector<std::uint8_t>> cases = {{}, {'n', 'o', 't', ' ', 'a', ' ', 'p', 'n', 'g'}};
  for (const auto& bytes : cases) {
    std::string error;
    EXPECT_TRUE(DecodeImage(bytes, error).empty());
    EXPECT_FALSE(error.empty());
  }
}

TEST(Image, ScaledUpRepeatsEachPixel) {
  Image image(2, 1);
  image.SetColor(1, 0, Color::green());
  Image scaled = ScaledUp(image, 3);
  ASSERT_EQ(scaled.width, 6);
  ASSERT_EQ(scaled.height, 3);
  // Columns 2 and 3 lie on either side of the block border: 2 / 3 is source column 0, 3 / 3 is
  // column 1.
  EXPECT_EQ(scaled.ColorAt(2, 2), image.ColorAt(0, 0));
  EXPECT_EQ(scaled.ColorAt(3, 0), Color::green());
  EXPECT_EQ(scaled.ColorAt(5, 2), Color::green());
  // Factor 1 takes the early return, which hands back a plain copy.
  EXPECT_EQ(ScaledUp(image, 1).rgba, image.rgba);
}

}  // namespace
}  // namespace engine
