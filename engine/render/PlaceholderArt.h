#pragma once
// There is no original art: every sprite is drawn from its name. The name picks a shape
// (ships, enemies, bullets, coins, buttons, panels, ...) and a colour, so any scene can be
// looked at and a screenshot shows what is where.
#include <cstdint>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/render/Image.h"

namespace engine {

enum class ArtShape {
  Ship,    // points up: the player's ships, drones and droids
  Enemy,   // points down, wider
  Boss,    // a large enemy with armour plates
  Bullet,  // an upright capsule with a bright core
  Coin,
  Gem,
  Star,
  Chest,       // a box with a lid, a band and a lock: chests, key boxes, gift boxes
  Video,       // a play mark on a rounded square: watch a video
  Pointer,     // an arrow pointing left, at what wants a tap
  Button,      // rounded box with a bevel, sliced
  Panel,       // dark rounded box with a light frame, sliced
  Bar,         // progress bars and fills, sliced
  Background,  // a starfield
  Particle,    // a soft round spot
  Beam,        // lasers: bright along the middle, fading to the sides
  Solid,       // masks and plain rectangles
  Badge,       // anything else: a rounded square with a mark
};

struct ArtStyle {
  ArtShape shape = ArtShape::Badge;
  Color fill;
  Color accent;
};

// The look of a sprite, from its name alone (case does not matter).
ArtStyle DescribeSprite(std::string_view name);

// What a sprite of that shape measures before any renderer sizes it: pixels, at 100 pixels
// per unit, and the border kept unstretched when it is drawn sliced.
struct ArtMetrics {
  int width = 128, height = 128;
  int border = 0;  // the same on every side
};
ArtMetrics DefaultMetrics(ArtShape shape);

// The width in pixels of the light frame drawn round a button, panel or bar whose sliced border
// is `border` pixels; 0 for the shapes drawn without a frame. What is drawn on such a sprite
// stays inside the frame, on its face.
float FramePixels(ArtShape shape, float border);

// The relative luminance of a colour (0 for black to 1 for white), as the web's accessibility
// guidelines measure it for the contrast between a text and what lies behind it.
float Luminance(Color c);

// The material values that change the look of a sprite, baked into its picture.
struct ArtEffects {
  float grey = 0;         // "_EffectAmount"
  float white = 0;        // "_White"
  Color add{0, 0, 0, 0};  // "_Black"
  float fill = 1;         // "_Fillpercentage": a clockwise sweep from the top
  float progress = 1;     // "_Progress": dissolves away as it falls to 0
  float shine = -1;       // "_ShineLocation": a light band sweeping across (below 0: none)
  bool operator==(const ArtEffects&) const = default;
  // Rounds every value to a small step so that a handful of pictures serve an animation.
  ArtEffects Quantized() const;
};

// Draws the picture, `width` x `height` pixels, straight (not premultiplied) RGBA.
Image RasterizeSprite(const ArtStyle& style, int width, int height, int border, const ArtEffects& effects = {});

// Stable 32-bit hash of a name (FNV-1a over the lower-case bytes).
std::uint32_t NameHash(std::string_view name);

}  // namespace engine
