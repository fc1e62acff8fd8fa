#include "engine/render/SpriteGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A stretch of one axis: where it is drawn and which part of the picture it shows.
struct Span {
  float from, to;
  float uvFrom, uvTo;
};

// Splits an axis of `length` world units into border, middle and border. `startBorder`
// and `endBorder` are world units; `pictureLength` is the picture's world size on this
// axis. Tiling repeats the middle of the picture at its own size.
std::vector<Span> SplitAxis(float length, float startBorder, float endBorder, float pictureLength, bool tiled) {
  std::vector<Span> spans;
  if (length <= 0 || pictureLength <= 0) return spans;
  float uvStart = startBorder / pictureLength, uvEnd = 1 - endBorder / pictureLength;
  float borders = startBorder + endBorder;
  if (borders > length) {  // too small for both borders: they shrink together
    float k = length / borders;
    startBorder *= k;
    endBorder *= k;
  }
  if (startBorder > 0) spans.push_back({0, startBorder, 0, uvStart});
  float middleFrom = startBorder, middleTo = length - endBorder;
  float tile = pictureLength - (borders <= pictureLength ? borders : 0);
  if (middleTo > middleFrom) {
    if (!tiled || tile <= 0) {
      spans.push_back({middleFrom, middleTo, uvStart, uvEnd});
    } else {
      for (float at = middleFrom; at < middleTo - 1e-6f; at += tile) {
        float end = std::min(at + tile, middleTo);
        spans.push_back({at, end, uvStart, uvStart + (uvEnd - uvStart) * (end - at) / tile});
      }
    }
  }
  if (endBorder > 0) spans.push_back({length - endBorder, length, uvEnd, 1});
  return spans;
}

}  // namespace

std::vector<SpriteTile> LayoutSprite(const Sprite& sprite, Vector2 size, SpriteDrawMode mode) {
  std::vector<SpriteTile> tiles;
  if (sprite.empty()) return tiles;
  Vector2 origin{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
  if (mode == SpriteDrawMode::Simple) {
    tiles.push_back({{origin.x, origin.y, size.x, size.y}, {0, 0, 1, 1}});
    return tiles;
  }
  const float ppu = sprite.pixelsPerUnit;
  const Vector2 picture = sprite.size();
  const bool tiled = mode == SpriteDrawMode::Tiled;
  auto xs = SplitAxis(size.x, sprite.border.left / ppu, sprite.border.right / ppu, picture.x, tiled);
  auto ys = SplitAxis(size.y, sprite.border.bottom / ppu, sprite.border.top / ppu, picture.y, tiled);
  for (const Span& y : ys)
    for (const Span& x : xs)
      tiles.push_back({{origin.x + x.from, origin.y + y.from, x.to - x.from, y.to - y.from},
                       {x.uvFrom, y.uvFrom, x.uvTo - x.uvFrom, y.uvTo - y.uvFrom}});
  return tiles;
}

}  // namespace engine
