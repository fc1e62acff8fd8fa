#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/core/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(const Sprite& sprite) {
  sprite_ = sprite;
  if (drawMode_ == SpriteDrawMode::Simple) size_ = sprite.size();
}

Rect SpriteRenderer::bounds() const {
  WorldPose pose = WorldPose::Of(transform());
  Vector2 low{-sprite_.pivot.x * size_.x, -sprite_.pivot.y * size_.y};
  Vector2 corners[4] = {pose.Apply(low), pose.Apply({low.x + size_.x, low.y}), pose.Apply(low + size_),
                        pose.Apply({low.x, low.y + size_.y})};
  float x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
  for (Vector2 c : corners) {
    x0 = std::min(x0, c.x), x1 = std::max(x1, c.x);
    y0 = std::min(y0, c.y), y1 = std::max(y1, c.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

void SpriteRenderer::Draw(DrawList& list) const {
  if (sprite_.empty() || color_.a <= 0) return;
  const Material& m = drawMaterial();
  list.Begin(*this, {TextureKind::Sprite, sprite_.name, EffectsOf(m)});
  WorldPose pose = WorldPose::Of(transform());
  // Flipping mirrors the pieces about the pivot; the picture goes with them.
  const float fx = flipX_ ? -1.f : 1.f, fy = flipY_ ? -1.f : 1.f;
  const Color tint = color_ * m.color();
  for (const SpritePiece& p : LayoutSprite(sprite_, size_, drawMode_)) {
    const Rect& r = p.local;
    auto at = [&](float x, float y) { return pose.Apply({x * fx, y * fy}); };
    const Vector2 corners[4] = {at(r.xMin(), r.yMin()), at(r.xMax(), r.yMin()), at(r.xMax(), r.yMax()),
                                at(r.xMin(), r.yMax())};
    const Rect& t = p.uv;
    const Vector2 uvs[4] = {{t.xMin(), t.yMin()}, {t.xMax(), t.yMin()}, {t.xMax(), t.yMax()}, {t.xMin(), t.yMax()}};
    list.AddQuad(corners, uvs, tint);
  }
}

}  // namespace engine
