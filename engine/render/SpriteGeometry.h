#pragma once
// How a sprite covers its drawn size: one stretched tile (simple), nine tiles whose
// border keeps its size (sliced), or repeated tiles (tiled).
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple, Sliced, Tiled };

struct SpriteTile {
  Rect local;  // world units, relative to the pivot, before the transform
  Rect uv;     // part of the picture, 0..1 with v up
};

// The tiles of `sprite` drawn at `size`. Sliced borders shrink evenly when the size is
// smaller than the two borders together; tiled pictures repeat from the bottom-left
// corner of the middle, the last tile cut where the size ends.
std::vector<SpriteTile> LayoutSprite(const Sprite& sprite, Vector2 size, SpriteDrawMode mode);

}  // namespace engine
