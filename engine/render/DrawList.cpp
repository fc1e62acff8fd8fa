/*
 * Collects what one camera sees into items that point at runs of a shared vertex array.
 * BuildDrawList lets each visible renderer call Begin and then AddQuad, drops items left without
 * vertices and sorts the rest. Sorting moves only the items; the vertices stay put, so the stored
 * ranges remain valid.
 */
#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingBand.h"
#include "engine/render/SpriteMask.h"

namespace engine {

DrawOrder DrawOrder::Of(const RenderWorld& world, const Renderer& renderer) {
  return {world.sortingLayers().IndexOf(renderer.sortingLayerName()), SortingBand::DrawnOrder(renderer),
          renderer.transform().position().z, renderer.GetInstanceID()};
}

// Compares key by key, and a later key counts only when the earlier ones are equal. Depth runs the
// other way round: z = 6 is drawn before z = 5. Equal keys give false both ways, as the sort
// requires.
bool DrawOrder::Before(const DrawOrder& other) const {
  if (layer != other.layer) return layer < other.layer;
  if (order != other.order) return order < other.order;
  if (depth != other.depth) return depth > other.depth;
  return sequence < other.sequence;
}

DrawItem& DrawList::Begin(const Renderer& renderer, DrawTexture texture) {
  // The reference returned points into the vector, so the next Begin may invalidate it.
  DrawItem& item = items.emplace_back();
  item.drawOrder = DrawOrder::Of(*world_, renderer);
  item.mask = renderer.effectiveMask();
  item.texture = std::move(texture);
  // The item's run starts at the current end of the array. Its quads must be added before the next
  // Begin, or they would count for another item.
  item.firstVertex = static_cast<std::uint32_t>(vertices.size());
  return item;
}

void DrawList::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4]) {
  // Two triangles share the diagonal 0-2, so four corners become six vertices.
  static constexpr int kTriangles[6] = {0, 1, 2, 0, 2, 3};
  for (int i : kTriangles) vertices.push_back({corners[i], uvs[i], colors[i]});
  // Needs an item begun before, since back() of an empty list is undefined.
  items.back().vertexCount += 6;
}

void DrawList::AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color) {
  const Color colors[4] = {color, color, color, color};
  AddQuad(corners, uvs, colors);
}

void DrawList::Sort() {
  std::stable_sort(items.begin(), items.end(),
                   [](const DrawItem& a, const DrawItem& b) { return a.drawOrder.Before(b.drawOrder); });
}

void DrawList::Clear() {
  items.clear();
  vertices.clear();
  masks.clear();
}

DrawList BuildDrawList(const RenderWorld& world, const Camera& camera) {
  DrawList list(world);
  // Masks pass the same layer test as renderers, so a mask on a layer the camera skips has no
  // effect in its list.
  for (const SpriteMask* mask : world.masks())
    if (camera.Sees(mask->gameObject())) list.masks.push_back(mask->worldRect());
  for (const Renderer* renderer : world.renderers())
    if (camera.Sees(renderer->gameObject())) renderer->Draw(list);
  // A renderer may add nothing (an empty sprite, a line without points).
  std::erase_if(list.items, [](const DrawItem& item) { return item.vertexCount == 0; });
  list.Sort();
  return list;
}

Rect BoundingRect(std::initializer_list<Vector2> points) {
  // Starting from the first point instead of zero keeps the origin out of the box; at least one
  // point is required.
  Vector2 first = *points.begin();
  float x0 = first.x, x1 = first.x, y0 = first.y, y1 = first.y;
  for (Vector2 p : points) {
    x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
  }
  return {x0, y0, x1 - x0, y1 - y0};
}

WorldPose WorldPose::Of(const Transform& t) { return {t.position(), t.rotation(), t.lossyScale()}; }

Vector2 WorldPose::Apply(Vector2 local) const {
  // Scale comes before rotation, so it acts along the local axes. The rotated z is dropped, which
  // flattens tilted quads onto the world plane.
  Vector3 p = rotation * Vector3{local.x * scale.x, local.y * scale.y, 0};
  return {position.x + p.x, position.y + p.y};
}

}  // namespace engine
