/*
 * Carries pictures between float colours, RGBA bytes and encoded files, with stb doing the
 * encoding and decoding. Decoding asks for four channels whatever the source holds, so callers can
 * count on tightly packed rows of four bytes per pixel. A failure comes back as false or an empty
 * image with the reason in the caller's string, which success leaves untouched.
 */
#include "engine/render/Image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <climits>
#include <cstring>

namespace engine {
namespace {

// Clamping comes first because converting an out-of-range float to a byte is undefined. The added
// half rounds to nearest: 0.5 becomes 127.5 + 0.5 = 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(Mathf::Clamp01(v) * 255.f + 0.5f); }

}  // namespace

Color Image::ColorAt(int x, int y) const {
  const std::uint8_t* p = At(x, y);
  return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

void Image::SetColor(int x, int y, Color c) {
  std::uint8_t* p = At(x, y);
  p[0] = ToByte(c.r);
  p[1] = ToByte(c.g);
  p[2] = ToByte(c.b);
  p[3] = ToByte(c.a);
}

bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error) {
  if (image.empty()) {
    error = "nothing was drawn to write to " + path.string();
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "could not write the PNG " + path.string();
    return false;
  }
  return true;
}

Image DecodeImage(std::span<const std::uint8_t> bytes, std::string& error) {
  // The decoder takes its length as an int, so the limit must be checked before the cast.
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT_MAX)) {
    error = bytes.empty() ? "no picture bytes" : "the picture is too large";
    return {};
  }
  int width = 0, height = 0, channels = 0;
  stbi_uc* pixels = stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
  if (!pixels) {
    error = std::string("not a picture: ") + stbi_failure_reason();
    return {};
  }
  Image image(width, height);
  std::memcpy(image.rgba.data(), pixels, image.rgba.size());
  stbi_image_free(pixels);
  return image;
}

Image ScaledUp(const Image& image, int factor) {
  if (factor <= 1) return image;
  Image scaled(image.width * factor, image.height * factor);
  // Integer division finds the source pixel: with factor 3, columns 0 to 2 read source column 0.
  for (int y = 0; y < scaled.height; ++y)
    for (int x = 0; x < scaled.width; ++x) std::memcpy(scaled.At(x, y), image.At(x / factor, y / factor), 4);
  return scaled;
}

}  // namespace engine
