/*
 * Draws a sprite by laying it out in tiles around the pivot, then flipping, posing and tinting
 * each one as a quad.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void SpriteRenderer::SetSprite(const Sprite& sprite) {
  sprite_ = sprite;
  if (drawMode_ == SpriteDrawMode::Simple) size_ = sprite.size();
}

void SpriteRenderer::Draw(DrawList& list) const {
  // Only the renderer's own alpha is tested here; a material with zero alpha still adds quads.
  if (sprite_.empty() || color_.a <= 0) return;
  const Material& m = drawMaterial();
  list.Begin(*this, {TextureKind::Sprite, sprite_.name, EffectsOf(m)});
  WorldPose pose = WorldPose::Of(transform());
  // Flipping mirrors the tiles about the pivot; the picture goes with them.
  const float fx = flipX_ ? -1.f : 1.f, fy = flipY_ ? -1.f : 1.f;
  const Color tint = color_ * m.color();
  for (const SpriteTile& p : LayoutSprite(sprite_, size_, drawMode_)) {
    const Rect& r = p.local;
    // Flipping comes before the pose, so it mirrors in local space: with flipX a tile from 0.2 to
    // 1 lands at -0.2 to -1.
    auto at = [&](float x, float y) { return pose.Apply({x * fx, y * fy}); };
    const Vector2 corners[4] = {at(r.xMin(), r.yMin()), at(r.xMax(), r.yMin()), at(r.xMax(), r.yMax()),
                                at(r.xMin(), r.yMax())};
    const Rect& t = p.uv;
    const Vector2 uvs[4] = {{t.xMin(), t.yMin()}, {t.xMax(), t.yMin()}, {t.xMax(), t.yMax()}, {t.xMin(), t.yMax()}};
    list.AddQuad(corners, uvs, tint);
  }
}

}  // namespace engine
