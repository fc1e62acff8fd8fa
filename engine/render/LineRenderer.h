#pragma once
// A line through points set by code, in world space or in the object's own space, with a
// width (start to end, times a multiplier that animations drive) and start/end colours.
#include <vector>

#include "engine/render/Polyline.h"
#include "engine/render/Renderer.h"

namespace engine {

class LineRenderer : public Renderer {
 public:
  LineRenderer() : Renderer(nullptr) {}

  int positionCount() const { return static_cast<int>(positions_.size()); }
  // Grows with points at the origin, or drops the last points.
  void SetPositionCount(int count);
  Vector3 GetPosition(int index) const;
  void SetPosition(int index, Vector3 position);

  bool useWorldSpace() const { return useWorldSpace_; }
  void SetUseWorldSpace(bool world) { useWorldSpace_ = world; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float k) { widthMultiplier_ = k; }
  float startWidth() const { return style_.startWidth; }
  void SetStartWidth(float w) { style_.startWidth = w; }
  float endWidth() const { return style_.endWidth; }
  void SetEndWidth(float w) { style_.endWidth = w; }
  Color startColor() const { return style_.startColor; }
  void SetStartColor(Color c) { style_.startColor = c; }
  Color endColor() const { return style_.endColor; }
  void SetEndColor(Color c) { style_.endColor = c; }

  void Draw(DrawList& list) const override;

 private:
  std::vector<Vector3> positions_;
  bool useWorldSpace_ = true;
  float widthMultiplier_ = 1;
  PolylineStyle style_;
};

// Draws a line-like item along `points`: the renderer's `material` gives the picture (its main
// texture, or plain colour) and tints both ends; the widths are scaled by `widthMultiplier`.
void DrawStrip(DrawList& list, const Renderer& renderer, const Material& material, const std::vector<Vector2>& points,
               PolylineStyle style, float widthMultiplier);

}  // namespace engine
