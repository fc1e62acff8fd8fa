/*
 * Turns a list of points into a tinted strip in a draw list. Draw brings the points into world
 * space, and DrawStrip opens the item and applies material and width multiplier before adding the
 * polyline. An index out of range reads as the origin and is ignored on writing.
 */
#include "engine/render/LineRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

void DrawStrip(DrawList& list, const Renderer& renderer, const Material& material, const std::vector<Vector2>& points,
               PolylineStyle style, float widthMultiplier) {
  DrawTexture texture;
  if (!material.mainTexture().empty()) texture = {TextureKind::Sprite, material.mainTexture(), EffectsOf(material)};
  list.Begin(renderer, std::move(texture));
  // The style is a by-value copy, so the multiplier does not pile up in the renderer from draw to
  // draw.
  style.startWidth *= widthMultiplier;
  style.endWidth *= widthMultiplier;
  style.startColor = style.startColor * material.color();
  style.endColor = style.endColor * material.color();
  AddPolyline(list, points, style);
}

// A negative count must become 0 before the cast, which would turn -1 into an enormous size.
void LineRenderer::SetPositionCount(int count) { positions_.resize(static_cast<std::size_t>(count < 0 ? 0 : count)); }

Vector3 LineRenderer::GetPosition(int index) const {
  if (index < 0 || index >= positionCount()) return {};
  return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPosition(int index, Vector3 position) {
  if (index < 0 || index >= positionCount()) return;
  positions_[static_cast<std::size_t>(index)] = position;
}

void LineRenderer::Draw(DrawList& list) const {
  if (positions_.size() < 2 || widthMultiplier_ <= 0) return;
  std::vector<Vector2> points;
  points.reserve(positions_.size());
  for (const Vector3& p : positions_)
    points.push_back(useWorldSpace_ ? Vector2(p) : Vector2(transform().TransformPoint(p)));
  DrawStrip(list, *this, drawMaterial(), points, style_, widthMultiplier_);
}

}  // namespace engine
