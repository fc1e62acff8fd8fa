#pragma once
// The packs' popups made once under the board or tab that shows them: found by name (the last
// part of the template's path), else made from the template and given that name.
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace PopupUnder {

// The popup object; nullptr without the template.
engine::GameObject* Made(engine::Transform& parent, const char* path);

template <class T>
T* Component(engine::Transform& parent, const char* path);

}  // namespace PopupUnder

#include "engine/core/GameObject.h"

template <class T>
T* PopupUnder::Component(engine::Transform& parent, const char* path) {
  engine::GameObject* made = Made(parent, path);
  return made ? made->GetComponent<T>() : nullptr;
}
