#pragma once
// A clip's curves tied to the objects of one animated hierarchy, found once: each curve's
// child by path and its property by name.
#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/AnimationClip.h"

namespace engine::anim {

class ClipBinding {
 public:
  // A curve whose child or property cannot be found is reported as a warning and left out.
  ClipBinding(const AnimationClip& clip, GameObject& root);

  // Writes every curve's value at `time` seconds into the clip; objects destroyed since are
  // skipped.
  void Apply(float time) const;

 private:
  struct Bound {
    Ref<GameObject> target;
    const AnimatedProperty::Setter* setter;
    const AnimationCurve* curve;
  };
  std::vector<Bound> bound_;
};

}  // namespace engine::anim
