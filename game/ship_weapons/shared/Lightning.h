#pragma once
// A two-point lightning line between a start and an end point, with a muzzle effect at the
// start and an impact effect at the end (either may be absent), and a scrolling texture.
//
//   lightning.SetLightning(muzzle, target);  // shows or moves the line
//   lightning.SetLightning();                // hides it
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

class Lightning : public engine::Component {
 public:
  engine::Ref<engine::LineRenderer> lineRenderer;  // template
  engine::Ref<engine::Transform> rayImpact;        // template; may be absent
  engine::Ref<engine::Transform> rayMuzzle;        // template; may be absent
  bool AnimateUV = false;                          // template
  float UVTime = 0;                                // template: texture scroll speed
  float initialBeamOffset = 0;
  bool actived = false;
  float animateUVTime = 0;

  void SetLightning(engine::Vector3 start, engine::Vector3 end);
  void SetLightning();
  bool IsActived() const { return actived; }

  void OnEnable() override;
  void Update() override;

 private:
  void ShowEffects(bool shown);
};
