/*
 * Finds states and parameters by name as indices, and clips by name as pointers.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/anim/IndexByName.h"

namespace engine::anim {

int AnimatorLayer::FindState(std::string_view stateName) const { return IndexByName(states, stateName); }

int AnimatorController::FindParameter(std::string_view parameterName) const {
  return IndexByName(parameters, parameterName);
}

const AnimationClip* AnimatorController::FindClip(std::string_view clipName) const {
  // Between clips sharing a name, the earliest layer and then the earliest state wins; the caller
  // gets a plain pointer that keeps nothing alive.
  for (const AnimatorLayer& layer : layers)
    for (const AnimatorState& state : layer.states)
      if (state.clip && state.clip->name == clipName) return state.clip.get();
  return nullptr;
}

}  // namespace engine::anim
