/*
 * Resolves the names once, in the constructor, to an object, a setter and a curve, so that Apply
 * only has to evaluate curves and call setters.
 */
#include "engine/anim/ClipBinding.h"

#include "engine/core/Log.h"

namespace engine::anim {

ClipBinding::ClipBinding(const AnimationClip& clip, GameObject& root) {
  for (const ClipCurve& c : clip.curves) {
    const std::string where = "animation clip \"" + clip.name + "\" on \"" + root.name() + "\": ";
    // An empty path means the animated root itself, not a child.
    Transform* target = c.path.empty() ? &root.transform() : root.transform().Find(c.path);
    if (!target) {
      Log::Warning(where + "no child \"" + c.path + "\"; its curve is left out");
      continue;
    }
    const AnimatedProperty::Setter* setter = AnimatedProperty::Find(c.component, c.property);
    if (!setter) {
      Log::Warning(where + "no animated property \"" + c.component + "." + c.property + "\"; its curve is left out");
      continue;
    }
    // The curve is held by address, so the clip must outlive this binding and its curve list must
    // not be reallocated.
    bound_.push_back({Ref<GameObject>(target->gameObject()), setter, &c.curve});
  }
}

void ClipBinding::Apply(float time) const {
  for (const Bound& b : bound_)
    if (GameObject* target = b.target.get()) (*b.setter)(*target, b.curve->Evaluate(time));
}

}  // namespace engine::anim
