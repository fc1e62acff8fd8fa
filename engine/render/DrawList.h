#pragma once
// What one camera sees, as flat quads in world units (two triangles each: corners 0 1 2
// and 0 2 3), sorted back to front: sorting layer, then order in the layer (counted from
// the renderer's sorting band, if any), then depth (farther first), then creation order.
// The SDL backend only turns these into pixels; tests read them directly.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/PlaceholderArt.h"

namespace engine {

class RenderWorld;
class Camera;
class Renderer;
class Transform;

enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

struct DrawVertex {
  Vector2 position;  // world units
  Vector2 uv;        // 0..1, v up
  Color color;
};

enum class TextureKind { None, Sprite, Text };

struct DrawTexture {
  TextureKind kind = TextureKind::None;
  std::string name;    // the sprite's name, or the text of a run
  ArtEffects effects;  // sprite pictures only
  float em = 0;        // text only: the font's em in world units
  bool operator==(const DrawTexture&) const = default;
};

// Where a renderer's items fall in the back-to-front order.
struct DrawOrder {
  int layer = 0;               // rank of the sorting layer
  int order = 0;               // order in the layer, counted from the renderer's band
  float depth = 0;             // world z; larger is farther
  std::uint64_t sequence = 0;  // the renderer's creation order

  static DrawOrder Of(const RenderWorld& world, const Renderer& renderer);
  // Whether this is drawn before (behind) `other`.
  bool Before(const DrawOrder& other) const;
};

struct DrawItem {
  DrawOrder drawOrder;
  MaskInteraction mask = MaskInteraction::None;
  DrawTexture texture;
  std::uint32_t firstVertex = 0, vertexCount = 0;  // three per triangle
};

class DrawList {
 public:
  std::vector<DrawItem> items;
  std::vector<DrawVertex> vertices;
  std::vector<Rect> masks;  // world rectangles of the enabled sprite masks

  explicit DrawList(const RenderWorld& world) : world_(&world) {}

  // Starts an item drawn with the sort keys of `renderer`.
  DrawItem& Begin(const Renderer& renderer, DrawTexture texture);
  // Adds a quad to the item begun last: corners in order bottom-left, bottom-right,
  // top-right, top-left, with their texture coordinates and one colour each.
  void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], const Color (&colors)[4]);
  void AddQuad(const Vector2 (&corners)[4], const Vector2 (&uvs)[4], Color color);
  // Sorts the items back to front (stable: items of one renderer keep their order).
  void Sort();
  void Clear();

 private:
  const RenderWorld* world_;
};

// Everything `camera` sees (renderers on the layers of its culling mask), sorted.
DrawList BuildDrawList(const RenderWorld& world, const Camera& camera);

// The smallest upright rectangle holding the points.
Rect BoundingRect(std::initializer_list<Vector2> points);

// The world pose of a transform, applied to local points: position + rotation * (scale * p).
struct WorldPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale{1, 1, 1};
  static WorldPose Of(const Transform& t);
  Vector2 Apply(Vector2 local) const;
};

}  // namespace engine
