#pragma once
// A sprite as renderers use it: a picture name with its pixel size, pixels per unit and the
// border that stays unstretched when it is drawn sliced. Pictures come from the placeholder
// generator; content may register the measures of a name, otherwise its shape decides them.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

// Pixels of the edge kept at their size when sliced: left, bottom, right, top.
struct SpriteBorder {
  float left = 0, bottom = 0, right = 0, top = 0;
  bool operator==(const SpriteBorder&) const = default;
  bool any() const { return left > 0 || bottom > 0 || right > 0 || top > 0; }
};

struct Sprite {
  std::string name;         // empty: no sprite (nothing is drawn)
  Vector2 pixelSize{0, 0};  // the picture's size in pixels
  float pixelsPerUnit = 100;
  SpriteBorder border;
  Vector2 pivot{0.5f, 0.5f};  // as a fraction of the size, from the bottom-left corner

  bool empty() const { return name.empty(); }
  // Size in world units at scale 1.
  Vector2 size() const { return pixelSize / pixelsPerUnit; }
  bool operator==(const Sprite&) const = default;

  // The sprite of that name: its registered measures, or those of its placeholder shape.
  static Sprite Named(std::string_view name);
  // Registers the measures of a name for every world (content data, not game state).
  static void Register(const Sprite& sprite);
};

}  // namespace engine
