#pragma once
// A picture in memory: 8-bit RGBA, rows from the top. Screenshots, placeholder sprites and
// decoded files.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Image {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}

  bool empty() const { return width <= 0 || height <= 0; }
  std::uint8_t* At(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  const std::uint8_t* At(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
  Color ColorAt(int x, int y) const;
  void SetColor(int x, int y, Color c);
};

// Writes a PNG into a folder that exists (none is made); on failure returns false and says
// why in `error`.
bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error);
// Decodes the bytes of a PNG (or another picture format the decoder knows) into RGBA; on
// failure returns an empty image and says why in `error`.
Image DecodeImage(std::span<const std::uint8_t> bytes, std::string& error);
// The image scaled by a whole `factor` (each pixel becomes factor x factor pixels).
Image ScaledUp(const Image& image, int factor);

}  // namespace engine
