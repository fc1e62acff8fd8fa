#pragma once
// Draws a sprite at a drawn size with a colour, flips and a draw mode. Changing the sprite
// of a simple renderer resets the drawn size to the sprite's own; sliced and tiled ones
// keep the size they were given.
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteGeometry.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() : Renderer(nullptr) {}
  explicit SpriteRenderer(std::string_view spriteName) : Renderer(nullptr) { SetSprite(spriteName); }

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite);
  void SetSprite(std::string_view name) { SetSprite(Sprite::Named(name)); }

  // The drawn size in world units, before the transform's scale.
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  SpriteDrawMode drawMode() const { return drawMode_; }
  void SetDrawMode(SpriteDrawMode mode) { drawMode_ = mode; }

  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  void Draw(DrawList& list) const override;

 private:
  Sprite sprite_;
  Vector2 size_{0, 0};
  SpriteDrawMode drawMode_ = SpriteDrawMode::Simple;
  Color color_ = Color::white();
  bool flipX_ = false, flipY_ = false;
};

}  // namespace engine
