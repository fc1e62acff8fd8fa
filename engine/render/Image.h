#pragma once
// A picture in memory: 8-bit RGBA, rows from the top. Screenshots and placeholder sprites.
#include <cstdint>
#include <filesystem>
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

// Writes a PNG; on failure returns false and says why in `error`.
bool WritePng(const std::filesystem::path& path, const Image& image, std::string& error);

}  // namespace engine
