#pragma once
// A streak behind a moving object: a point is added each frame the object has moved at
// least `minVertexDistance`, and points older than `time` seconds (game time) fade away.
// The newest end, at the object, takes the start width and colour.
#include <vector>

#include "engine/render/Polyline.h"
#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer : public Renderer {
 public:
  TrailRenderer() : Renderer(nullptr) {}

  float time() const { return time_; }
  void SetTime(float seconds) { time_ = seconds; }
  float minVertexDistance() const { return minVertexDistance_; }
  void SetMinVertexDistance(float d) { minVertexDistance_ = d; }
  bool emitting() const { return emitting_; }
  void SetEmitting(bool emitting) { emitting_ = emitting; }
  float widthMultiplier() const { return widthMultiplier_; }
  void SetWidthMultiplier(float k) { widthMultiplier_ = k; }
  void SetStartWidth(float w) { style_.startWidth = w; }
  void SetEndWidth(float w) { style_.endWidth = w; }
  void SetStartColor(Color c) { style_.startColor = c; }
  void SetEndColor(Color c) { style_.endColor = c; }

  // Removes every point: a reused object starts without a streak.
  void Clear() { points_.clear(); }
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vector3 GetPosition(int index) const;

  void LateUpdate() override;
  void Draw(DrawList& list) const override;

 private:
  struct Point {
    Vector3 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
  float time_ = 5;
  float minVertexDistance_ = 0.1f;
  bool emitting_ = true;
  float widthMultiplier_ = 1;
  PolylineStyle style_;
};

}  // namespace engine
