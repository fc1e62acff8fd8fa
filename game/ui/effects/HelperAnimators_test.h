#pragma once
// Animators on the helpers' controller ("Anim/Helpers/Helpers": states Idle, Active, UIShow,
// UIMap and Action, the last three but UIShow entered by triggers of their names).
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"

namespace effects_testing {

inline engine::anim::Animator& HelperAnimator(engine::GameObject& object) {
  auto& animator = object.AddComponent<engine::anim::Animator>();
  animator.SetController("Anim/Helpers/Helpers");
  return animator;
}

inline engine::anim::Animator& HelperAnimator(const char* name, engine::Transform* parent = nullptr) {
  return HelperAnimator(engine::GameObject::Create(name, parent));
}

inline std::string State(const engine::anim::Animator& animator) {
  return animator.GetCurrentAnimatorStateInfo(0).name;
}

}  // namespace effects_testing
